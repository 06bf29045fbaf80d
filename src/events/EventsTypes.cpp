// SPDX-License-Identifier: MIT
#include "events/EventsTypes.h"

#include "core/registry/TypeRegistry.h"
#include "events/CheckFloatValue.h"
#include "events/CheckHasKey.h"
#include "events/CheckIntValue.h"
#include "events/ConditionTimerEvent.h"
#include "events/CounterConditionEvent.h"

namespace Events {

void RegisterEventsTypes(Engine::TypeRegistry& registry) {
    registry.Register<UIExtension>("Events.UIExtension");
    registry.Register<CounterConditionEvent>("Events.CounterConditionEvent");
    registry.Register<ConditionTimerEvent>("Events.ConditionTimerEvent");
    registry.Register<IntValueConditionComparing>("Events.IntValueConditionComparing");
    registry.Register<FloatValueConditionComparing>("Events.FloatValueConditionComparing");
    registry.Register<CheckIntValue>("Events.CheckIntValue");
    registry.Register<CheckFloatValue>("Events.CheckFloatValue");
    registry.Register<CheckHasKey>("Events.CheckHasKey");
}

} // namespace Events
