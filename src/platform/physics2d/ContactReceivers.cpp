// SPDX-License-Identifier: MIT
#include "platform/physics2d/ContactReceivers.h"

#include "core/object/Component.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Engine {

const std::vector<ContactReceivers::Entry>& ContactReceivers::Of(const SceneObject& object) {
    const auto& comps = object.components();
    // Components are only appended (with a new, larger sequence) or removed, so count and last sequence
    // together change whenever the list does.
    const uint64_t last = comps.empty() ? 0 : comps.back()->sequence();
    if (comps.size() == count_ && last == lastSequence_) return list_;
    count_ = comps.size();
    lastSequence_ = last;
    list_.clear();
    for (const auto& c : comps)
        if (!dynamic_cast<Rigidbody2D*>(c.get()) && !dynamic_cast<Collider2D*>(c.get())) list_.push_back({Ref<Component>(c.get()), c.get()});
    return list_;
}

} // namespace Engine
