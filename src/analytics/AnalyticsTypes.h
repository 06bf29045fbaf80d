// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Analytics {

/// Registers level analytics, attribution and rate-us for scene data.
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry);

} // namespace Analytics
