// SPDX-License-Identifier: MIT
#include "analytics/AnalyticsTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Analytics {

void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {}

} // namespace Analytics
