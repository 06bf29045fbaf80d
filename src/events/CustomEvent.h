// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilderFwd.h"

#include <cstddef>
#include <string>

namespace Events::Custom {

/// A named event of a custom event server or client.
struct CustomEvent {
    /// Matched by exact, case-sensitive equality.
    std::string name;
    Engine::BoundEvent<> OnInvoke;
    /// On a client's event: the server event it is linked to, set when it is linked; null until then. Run time only.
    CustomEvent* reference = nullptr;

    static void Describe(Engine::TypeBuilder<CustomEvent>& t);

private:
    friend class CustomEventClient;
    // The key of the listener added to reference's OnInvoke, to withdraw it.
    size_t linkKey = 0;
};

} // namespace Events::Custom
