// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Events {

/// Registers the event relays, custom events, conditions and counters for scene data.
void RegisterEventsTypes(Engine::TypeRegistry& registry);

} // namespace Events
