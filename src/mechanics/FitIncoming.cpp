// SPDX-License-Identifier: MIT
#include "mechanics/FitIncoming.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/FitManager.h"
#include "mechanics/FitZone.h"
#include "platform/physics2d/Collider2D.h"

#include <algorithm>

namespace Mechanics::Fit {

namespace {
// Tracks which zones a piece touches and tests whether its check points lie inside them. The
// trigger callbacks keep checkingZones in step with the contacts, and CheckPoints combines that
// list with the points' current positions, so the answer follows both without being stored. Start
// enters the piece in its manager's list, through which FitManager::CheckFit reaches CheckPoints.
constexpr const char* kZoneTag = "FitZone";

Engine::Vector2 XY(const Engine::Transform& t) {
    const Engine::Vector3 p = t.position();
    return {p.x, p.y};
}
} // namespace

void FitIncoming::Start() {
    if (!fitManager) fitManager = FitManager::current();
    FitManager* manager = fitManager.Get();
    if (!manager) return;
    auto& list = manager->incomings;
    // Scene data may already list this piece, so the search keeps it from being entered twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void FitIncoming::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.CompareTag(kZoneTag)) return;
    if (FitZone* zone = other.GetComponent<FitZone>()) checkingZones.emplace_back(zone);
}

void FitIncoming::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!other.CompareTag(kZoneTag)) return;
    FitZone* zone = other.GetComponent<FitZone>();
    if (!zone) return;
    auto it = std::find(checkingZones.begin(), checkingZones.end(), zone);
    // Only one entry goes: a zone entered through two colliders is listed twice, and leaving one
    // of them still counts as touching it.
    if (it != checkingZones.end()) checkingZones.erase(it);
}

bool FitIncoming::CheckPoints() const {
    // Each point may be covered by a different touched zone; one zone need not hold them all.
    return std::all_of(points.begin(), points.end(), [this](const Engine::Ref<Engine::Transform>& p) { return CheckIncoming(p.Get()); });
}

bool FitIncoming::CheckIncoming(Engine::Transform* point) const {
    if (!point) return false;
    const Engine::Vector2 at = XY(*point);
    // An entry whose zone was destroyed tests as null and is passed over.
    return std::any_of(checkingZones.begin(), checkingZones.end(), [at](const Engine::Ref<FitZone>& z) { return z && z->IsInside(at); });
}

bool FitIncoming::CheckIncoming(FitZone* zone) const {
    // Does not look at checkingZones. A null zone fails at the first point, but with no points the
    // test never runs and the result is true.
    return std::all_of(points.begin(), points.end(),
                       [zone](const Engine::Ref<Engine::Transform>& p) { return p && zone && zone->IsInside(XY(*p)); });
}

void FitIncoming::Describe(Engine::TypeBuilder<FitIncoming>& t) {
    t.Field("fitManager", &FitIncoming::fitManager).Doc("The manager to register with; FitManager.current at the first frame when none");
    t.Field("points", &FitIncoming::points).Doc("The piece's check points");
    t.Operation<&FitIncoming::CheckPoints>("CheckPoints").Doc("True when every point passes CheckIncoming(point); true without points");
    // The cast picks one of the two CheckIncoming overloads, since the bare name would be
    // ambiguous.
    t.Operation<static_cast<bool (FitIncoming::*)(Engine::Transform*) const>(&FitIncoming::CheckIncoming)>("CheckIncoming").Doc("True when a touched zone contains the point's x and y; a point that no longer exists is outside");
    t.Operation<static_cast<bool (FitIncoming::*)(FitZone*) const>(&FitIncoming::CheckIncoming)>("CheckIncoming").Doc("True when a touched zone contains the point's x and y; a point that no longer exists is outside");
}

} // namespace Mechanics::Fit
