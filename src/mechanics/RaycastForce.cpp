// SPDX-License-Identifier: MIT
#include "mechanics/RaycastForce.h"

#include "core/time/Time.h"
#include "core/math/Color.h"
#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Debug.h"

#include <algorithm>
#include <cmath>

namespace Mechanics {

using Engine::Vector2;
using Engine::Vector3;

namespace {
// Turns a row of 2D ray casts into one push per body and physics step. Start measures the ray
// length and keeps it in distance; ForceArea casts the rays, gathers each body's nearest hit in
// hits_, and applies the forces once all rays are done. CheckContent measures the bounds afresh,
// since distance is still 0 before Start.
constexpr Engine::Color kRayColor{0, 1, 1, 1};
constexpr Engine::Color kAxisColor{0, 1, 0, 1};
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
Vector3 XY0(Vector2 v) { return {v.x, v.y, 0}; }
} // namespace

// Answers 0 for a missing bound as well as for coinciding ones. Depth counts too: offsets of 2, 3
// and 6 in x, y and z give a length of 7.
float RaycastForce::RayLength() const {
    if (!leftBound || !distanceBound) return 0;
    const Vector3 d = distanceBound->position() - leftBound->position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Measured once: moving leftBound later moves the origins but leaves the ray length as it was.
void RaycastForce::Start() { distance = RayLength(); }

void RaycastForce::ForceArea() {
    if (!leftBound || !rightBound) return;
    // Without a length the falloff divides by zero; an area without a length pushes nothing.
    if (!(distance > 0)) return;
    hits_.clear();
    const Vector2 up = XY(transform().up());
    const Vector2 left = XY(leftBound->position());
    // Both ends carry a ray, so there is one gap fewer than rays: five rays over a width of 8
    // start at 0, 2, 4, 6 and 8. A single ray would divide by zero, so it gets no step and starts
    // at leftBound.
    const Vector2 step = rayCount > 1 ? (XY(rightBound->position()) - left) / static_cast<float>(rayCount - 1) : Vector2{};
    Vector2 origin = left;
    for (int i = 0; i < rayCount; ++i) {
        const auto mask = static_cast<uint32_t>(layerMask);
        // A ray cast passes over a shape that holds its origin; such a shape is met right there, at distance 0.
        Engine::RaycastHit2D hit = Engine::Physics2D::OverlapPoint(origin, mask);
        if (!hit) hit = Engine::Physics2D::Raycast(origin, up, distance, mask);
        if (Engine::Debug::drawingEnabled()) {
            Engine::Debug::DrawLine(XY0(origin), XY0(hit ? hit.point : origin + up * distance), kRayColor, Engine::Time::fixedDeltaTime());
            Engine::Debug::DrawRay(transform().position(), transform().up(), kAxisColor, Engine::Time::fixedDeltaTime());
        }
        // A collider without a body still ends its ray but receives no push.
        if (hit && hit.rigidbody) {
            // A body met by three rays at distances 4, 2 and 3 keeps one entry, with 2.
            auto known = std::find_if(hits_.begin(), hits_.end(), [&](const RigidbodyDistance& r) { return r.rigidbody == hit.rigidbody; });
            if (known == hits_.end()) hits_.push_back({hit.rigidbody, hit.distance});
            else if (known->distance > hit.distance) known->distance = hit.distance;
        }
        origin += step;
    }
    // Pushing after the loop keeps the force independent of how many rays met the body. With
    // maxForce 5 and distance 10, a nearest hit at 4 gives 5 * (1 - 0.4) = 3.
    for (const RigidbodyDistance& r : hits_) r.rigidbody->AddForce(up * (maxForce * (1 - r.distance / distance)));
    // The entries hold plain pointers, which must not outlive the pass.
    hits_.clear();
}

void RaycastForce::CheckContent(std::vector<Engine::ContentProblem>& faults) const {
    if (!distanceBound)
        faults.push_back({"", "/distanceBound", "RaycastForce has no distanceBound: its rays have no length and it pushes nothing", true});
    else if (leftBound && RayLength() == 0)
        faults.push_back({"", "/distanceBound", "RaycastForce's distanceBound lies on its leftBound: its rays have no length and it pushes nothing", true});
}

void RaycastForce::Describe(Engine::TypeBuilder<RaycastForce>& t) {
    t.Field("leftBound", &RaycastForce::leftBound).Doc("Origin of the first ray");
    t.Field("rightBound", &RaycastForce::rightBound).Doc("Origin of the last ray");
    t.Field("distanceBound", &RaycastForce::distanceBound).Doc("Its distance from leftBound at the first frame is the length of every ray");
    t.Field("rayCount", &RaycastForce::rayCount).Doc("Number of rays, spread evenly from leftBound to rightBound; none at 0 or less");
    t.Field("layerMask", &RaycastForce::layerMask).Doc("The rays meet only colliders on these layers; default 768, layers 8 and 9");
    t.Field("maxForce", &RaycastForce::maxForce).Doc("Newtons for a body met at the row of origins");
    t.Operation<&RaycastForce::ForceArea>("ForceArea").Doc("One force pass: casts the rays and pushes each body met once, by its nearest hit");
    t.CheckConfiguration([](const RaycastForce& r, std::vector<Engine::ContentProblem>& f) { r.CheckContent(f); });
}

} // namespace Mechanics
