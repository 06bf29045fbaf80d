// SPDX-License-Identifier: MIT
#include "mechanics/FitZone.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/FitManager.h"

#include <algorithm>

namespace Mechanics::Fit {

// Registers a zone with its manager and answers whether a point lies in the rectangle between two
// corner transforms. Pieces call IsInside directly on the zones they touch, so registration has no
// part in that test.
void FitZone::Start() {
    if (!fitManager) fitManager = FitManager::current();
    FitManager* manager = fitManager.Get();
    if (!manager) return;
    auto& list = manager->zones;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

bool FitZone::IsInside(Engine::Vector2 position) const {
    if (!minBound || !maxBound) return false;
    const Engine::Vector3 min = minBound->position();
    const Engine::Vector3 max = maxBound->position();
    // With corners (0, 0) and (2, 1), the point (2, 1) is inside and (2.1, 0.5) is not. The
    // corners are not sorted: if min.x exceeds max.x, no point passes.
    return min.x <= position.x && min.y <= position.y && position.x <= max.x && position.y <= max.y;
}

void FitZone::Describe(Engine::TypeBuilder<FitZone>& t) {
    t.Field("fitManager", &FitZone::fitManager).Doc("The manager to register with; FitManager.current at the first frame when none");
    t.Field("minBound", &FitZone::minBound).Doc("Its world position is the bottom-left corner");
    t.Field("maxBound", &FitZone::maxBound).Doc("Its world position is the top-right corner");
    t.Operation<&FitZone::IsInside>("IsInside").Doc("Whether position lies in the rectangle, edges included; false once a bound no longer exists");
}

} // namespace Mechanics::Fit
