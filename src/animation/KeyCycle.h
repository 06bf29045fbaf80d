// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilder.h"

#include <cstdint>
#include <fmt/format.h>
#include <vector>

namespace Animations {

/// Runs a target through its keys without end, one key at a time: each key's end starts the next, and the last
/// is followed by the first. Key is a MotionKey with Do(Transform&).
template <class Key>
class KeyCycle : public Engine::Component {
public:
    /// What moves.
    Engine::Ref<Engine::Transform> target;
    /// The key that runs; its scene value (default 0) is the first one played.
    int32_t currentKeyID = 0;
    /// The keys in cycle order. With none, or a currentKeyID outside them, nothing runs.
    std::vector<Key> keys;

    /// Moves on to the next key (the first after the last) and starts it, beside any key still running.
    void CompleteCurrentKey() {
        if (keys.empty()) return;
        currentKeyID = HasKey(currentKeyID) && static_cast<size_t>(currentKeyID) + 1 < keys.size() ? currentKeyID + 1 : 0;
        DoCurrent();
    }

    void Start() override {
        if (!HasKey(currentKeyID)) return;
        for (Key& key : keys) {
            key.SetOwner(this);
            key.OnComplete.template AddListener<&KeyCycle::CompleteCurrentKey>(this);
        }
        DoCurrent();
    }

protected:
    template <class T>
    static void DescribeCycle(Engine::TypeBuilder<T>& t) {
        t.Field("target", &KeyCycle::target).Doc("The transform the keys move");
        t.Field("currentKeyID", &KeyCycle::currentKeyID).Doc("The key played first, 0-based");
        t.Field("keys", &KeyCycle::keys).Doc("The moves played one after another, over and over");
        t.template Operation<&KeyCycle::CompleteCurrentKey>("CompleteCurrentKey").Doc("Ends the current key and starts the next");
        t.CheckConfiguration([](const T& c, std::vector<Engine::ContentProblem>& faults) {
            if (c.keys.empty()) faults.push_back({"", "/keys", "needs at least one key"});
            else if (!c.HasKey(c.currentKeyID))
                faults.push_back({"", "/currentKeyID", fmt::format("currentKeyID {} is outside the {} keys", c.currentKeyID, c.keys.size())});
        });
    }

private:
    bool HasKey(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < keys.size(); }
    void DoCurrent() {
        if (Engine::Transform* t = target.Get()) keys[static_cast<size_t>(currentKeyID)].Do(*t);
    }
};

} // namespace Animations
