// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Events {

/// One event that other events fire through Invoke: a named junction in scene data.
class EventInvoker : public Engine::Component {
public:
    Engine::BoundEvent<> OnEvent;

    /// Invokes OnEvent once.
    void Invoke() { OnEvent.Invoke(); }

    static void Describe(Engine::TypeBuilder<EventInvoker>& t);
};

} // namespace Events
