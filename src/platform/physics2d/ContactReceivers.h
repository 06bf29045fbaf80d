// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class SceneObject;

/// The components of one object that may take contact hooks (all but the physics components themselves),
/// cached so a contact dispatch does not walk and cast every component every step. The cache is rebuilt when
/// the object's component list changes.
class ContactReceivers {
public:
    /// A candidate: the ref says whether it still exists, the pointer is for callers that know it does.
    struct Entry {
        Ref<Component> ref;
        Component* component;
    };
    /// The candidates on object, refreshed if its components changed since the last call; liveness is the caller's.
    const std::vector<Entry>& Of(const SceneObject& object);
    /// The candidates as of the last Of, for a caller that knows no component was added or destroyed since.
    const std::vector<Entry>& Cached() const { return list_; }

private:
    std::vector<Entry> list_;
    size_t count_ = SIZE_MAX;
    uint64_t lastSequence_ = 0;
};

} // namespace Engine
