// SPDX-License-Identifier: MIT
#pragma once

#include "core/BoundEvent.h"

#include <string>

namespace Management::Achievements {

/// A named counter.
class Achievement {
public:
    explicit Achievement(std::string n = "", int c = 0) : name(std::move(n)), count(c) {}
    const std::string& Name() const { return name; }
    int Count() const { return count; }
    void SetCount(int c) {
        count = c;
        OnChanged.Invoke(this);
    }
    Engine::BoundEvent<Achievement*> OnChanged;

private:
    std::string name;
    int count = 0;
};

} // namespace Management::Achievements
