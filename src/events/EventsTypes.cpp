// SPDX-License-Identifier: MIT
#include "events/EventsTypes.h"

#include "core/registry/TypeRegistry.h"
#include "events/CheckValue.h"
#include "events/CheckHasKey.h"
#include "events/ConditionTimerEvent.h"
#include "events/CounterConditionEvent.h"
#include "events/CounterValueEvent.h"
#include "events/CustomEventClient.h"
#include "events/CustomEventServer.h"
#include "events/EventInvoker.h"
#include "events/PhysicalEvents.h"
#include "events/StandartEvents.h"
#include "events/WaitForRealTimeEvent.h"

namespace Events {

// Enters the event components and the value types they contain into the registry, each under a
// fixed string name. The strings are independent of the C++ names, so renaming a class leaves its
// registered name as it was.
void RegisterEventsTypes(Engine::TypeRegistry& registry) {
    registry.Register<UIExtension>("Events.UIExtension");
    registry.Register<CounterConditionEvent>("Events.CounterConditionEvent");
    registry.Register<CounterValueEvent>("Events.CounterValueEvent");
    registry.Register<ConditionTimerEvent>("Events.ConditionTimerEvent");
    registry.Register<IntValueConditionComparing>("Events.IntValueConditionComparing");
    registry.Register<FloatValueConditionComparing>("Events.FloatValueConditionComparing");
    // CheckIntValue and CheckFloatValue are aliases of one template, so each instantiation is
    // registered separately under its own name.
    registry.Register<CheckIntValue>("Events.CheckIntValue");
    registry.Register<CheckFloatValue>("Events.CheckFloatValue");
    registry.Register<CheckHasKey>("Events.CheckHasKey");
    registry.Register<StandartEvents>("Events.StandartEvents");
    registry.Register<PhysicalEvents>("Events.PhysicalEvents");
    registry.Register<EventInvoker>("Events.EventInvoker");
    // The one name here that does not begin with Events.
    registry.Register<Management::WaitForRealTimeEvent>("Management.WaitForRealTimeEvent");
    registry.Register<Custom::CustomEvent>("Events.Custom.CustomEvent");
    // An abstract base, since its InvokeEvent is pure virtual; CustomEventClient names it as its
    // base when describing itself.
    registry.Register<Custom::CustomEvents>("Events.Custom.CustomEvents");
    registry.Register<Custom::CustomEventServer>("Events.Custom.CustomEventServer");
    registry.Register<Custom::CustomEventClient>("Events.Custom.CustomEventClient");
}

} // namespace Events
