// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"

#include <vector>

namespace Mechanics::Fit {

class FitManager;
class FitZone;

/// A piece of a fit puzzle: it fits when each of its check points lies in the rectangle of a zone whose trigger
/// the piece touches now.
class FitIncoming : public Engine::Component {
public:
    /// The manager to register with; FitManager.current at the first frame when none.
    Engine::Ref<FitManager> fitManager;
    /// The piece's check points.
    std::vector<Engine::Ref<Engine::Transform>> points;

    /// Registers with the manager.
    void Start() override;
    /// A collider tagged "FitZone" adds its zone (once per collider entered).
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    /// A collider tagged "FitZone" removes one entry of its zone.
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    /// True when every point passes CheckIncoming(point); true without points.
    bool CheckPoints() const;
    /// True when a touched zone contains the point's x and y; a point that no longer exists is outside.
    bool CheckIncoming(Engine::Transform* point) const;
    /// True when every point lies inside that one zone, touched or not; true without points.
    bool CheckIncoming(FitZone* zone) const;

    static void Describe(Engine::TypeBuilder<FitIncoming>& t);

private:
    // May hold a zone more than once: one entry per trigger collider of the zone being touched.
    std::vector<Engine::Ref<FitZone>> checkingZones;
};

} // namespace Mechanics::Fit
