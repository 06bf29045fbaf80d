// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Events {

/// Relays the moments of its own life as events, so scene data can react to them without code.
class StandartEvents : public Engine::Component {
public:
    /// Once, when the component is created.
    Engine::BoundEvent<> OnAwake;
    /// Once, at its first frame.
    Engine::BoundEvent<> OnStart;
    /// Every frame while live.
    Engine::BoundEvent<> OnUpdate;
    /// Each time it becomes live.
    Engine::BoundEvent<> OnEnabled;
    /// Each time it stops being live.
    Engine::BoundEvent<> OnDisabled;

    void Awake() override { OnAwake.Invoke(); }
    void Start() override { OnStart.Invoke(); }
    void Update() override { OnUpdate.Invoke(); }
    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }

    static void Describe(Engine::TypeBuilder<StandartEvents>& t);
};

} // namespace Events
