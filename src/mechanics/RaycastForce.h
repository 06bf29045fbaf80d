// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>
#include <vector>

namespace Engine {
class Rigidbody2D;
}

namespace Mechanics {

/// A force area: each physics step a row of parallel rays from leftBound to rightBound along the component's up
/// axis gives every body they meet one push along that axis, maxForce at the row and falling linearly to 0 at
/// the rays' end. A body behind another collider on a ray is shielded from it; one resting on or reaching over a
/// ray's origin is met at distance 0 and gets maxForce.
class RaycastForce : public Engine::Component {
public:
    /// Origin of the first ray.
    Engine::Ref<Engine::Transform> leftBound;
    /// Origin of the last ray.
    Engine::Ref<Engine::Transform> rightBound;
    /// Its distance from leftBound at the first frame is the length of every ray.
    Engine::Ref<Engine::Transform> distanceBound;
    /// Number of rays, spread evenly from leftBound to rightBound; none at 0 or less.
    int rayCount = 0;
    /// The rays meet only colliders on these layers; default 768, layers 8 and 9.
    int layerMask = 768;
    /// Newtons for a body met at the row of origins.
    float maxForce = 5;

    /// Takes the ray length.
    void Start() override;
    void FixedUpdate() override { ForceArea(); }
    /// One force pass: casts the rays and pushes each body met once, by its nearest hit.
    void ForceArea();

    /// Warns of a ray length of 0, which leaves the area without any force.
    void CheckContent(std::vector<Engine::ContentProblem>& faults) const;

    static void Describe(Engine::TypeBuilder<RaycastForce>& t);

private:
    struct RigidbodyDistance {
        Engine::Rigidbody2D* rigidbody;
        /// The smallest hit distance seen for the body in this pass.
        float distance;
    };

    float RayLength() const;

    float distance = 0;
    // Kept between passes only so its storage is reused; rebuilt from nothing each pass.
    std::vector<RigidbodyDistance> hits_;
};

} // namespace Mechanics
