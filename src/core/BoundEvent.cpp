// SPDX-License-Identifier: MIT
#include "core/BoundEvent.h"

#include "core/registry/TypeInfo.h"

namespace Engine {

// Hands the operation one untyped argument pointer; BoundEvent::Invoke checks beforehand that the
// target is alive.
void CallConfiguredListener(const ConfiguredListener& c, const void* eventArgument) {
    c.operation->call(c.self, c.forwardsArgument ? eventArgument : c.fixedArgument.get());
}

} // namespace Engine
