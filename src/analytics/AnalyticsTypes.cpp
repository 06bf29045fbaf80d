// SPDX-License-Identifier: MIT
#include "analytics/AnalyticsTypes.h"

#include "analytics/AttributionStarter.h"
#include "analytics/LevelAnalytics.h"
#include "analytics/RateUs.h"
#include "core/registry/TypeRegistry.h"

namespace Analytics {

// Binds three component types to the names scene data uses for them; a changed string no longer
// matches data written with the old one.
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {
    registry.Register<LevelAnalytics>("LevelAnalytics");
    registry.Register<AttributionStarter>("AttributionStarter");
    registry.Register<Management::RateUs>("Management.RateUs");
}

} // namespace Analytics
