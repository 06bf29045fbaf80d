// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// Components called once per pass (Update or FixedUpdate) in creation order. Removal during a pass leaves a
/// hole; additions wait until the next pass, so a pass never sees a component it did not start with.
class ComponentList {
public:
    /// index is the Component member that stores the entry's position (-1 absent, -2 waiting to be added).
    explicit ComponentList(int32_t Component::*index) : index_(index) {}

    void Add(Component* c);
    void Remove(Component* c);
    bool Contains(const Component* c) const;

    template <class F>
    void ForEach(F&& f) {
        Merge();
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = items_[i]) f(c);
    }
    size_t Size() const { return items_.size() + pending_.size(); }

private:
    void Merge();

    int32_t Component::*index_;
    std::vector<Component*> items_;
    std::vector<Component*> pending_;
    bool holes_ = false;
};

} // namespace Engine
