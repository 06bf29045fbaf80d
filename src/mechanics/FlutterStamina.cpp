// SPDX-License-Identifier: MIT
#include "mechanics/FlutterStamina.h"

#include "core/object/SceneObject.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"
#include "mechanics/Bird.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <cmath>

namespace World::Characters {

namespace {
// Below this vertical speed (units per second) for this many steps in a row the bird rests on something; a jump's
// apex passes it within one step.
constexpr float kStillSpeed = 0.05f;
constexpr int kStillSteps = 3;
} // namespace

void FlutterStamina::Start() {
    left_ = flaps;
    // The body is looked up once, so assigning another bird later does not change which body is
    // watched for rest.
    if (Bird* b = bird.Get()) body_ = b->gameObject().GetComponent<Engine::Rigidbody2D>();
}

void FlutterStamina::FixedUpdate() {
    Engine::Rigidbody2D* body = body_.Get();
    if (!body) return;
    // A single faster step sets the count back to zero, so only an unbroken run of slow steps
    // counts as rest.
    stillSteps_ = std::fabs(body->velocity().y) < kStillSpeed ? stillSteps_ + 1 : 0;
    if (stillSteps_ >= kStillSteps) {
        left_ = flaps;
        // Drops the partly earned flap, so the next flight starts its regain time from zero.
        regain_ = 0;
        return;
    }
    // The negated test also turns regaining off for a NaN regainTime, as for zero or a negative
    // one.
    if (left_ >= flaps || !(regainTime > 0)) return;
    regain_ += Engine::Time::fixedDeltaTime();
    if (regain_ >= regainTime) {
        // Subtracting keeps the overshoot: with regainTime 1.2, a regain_ of 1.21 leaves 0.01
        // towards the next flap.
        regain_ -= regainTime;
        ++left_;
    }
}

bool FlutterStamina::Spend() {
    if (left_ <= 0) {
        OnTired.Invoke();
        return false;
    }
    --left_;
    // A resting bird already has enough still steps. Without this reset, one more slow step after
    // the jump would refill the flaps.
    stillSteps_ = 0;
    OnFlap.Invoke();
    return true;
}

void FlutterStamina::JumpLeft() {
    // The bird is tested before Spend, so a missing bird costs no flap and raises no event. OnFlap
    // is raised before the jump itself.
    if (Bird* b = bird.Get(); b && Spend()) b->JumpLeft();
}

void FlutterStamina::JumpRight() {
    if (Bird* b = bird.Get(); b && Spend()) b->JumpRight();
}

void FlutterStamina::Describe(Engine::TypeBuilder<FlutterStamina>& t) {
    t.Field("bird", &FlutterStamina::bird).Doc("The bird that jumps; its object's body tells when it rests");
    t.Field("flaps", &FlutterStamina::flaps).Doc("Flaps in hand when rested");
    t.Field("regainTime", &FlutterStamina::regainTime).Doc("Seconds of flight for one flap back");
    t.Event("OnFlap", &FlutterStamina::OnFlap).Doc("A flap was spent: the bird jumps");
    t.Event("OnTired", &FlutterStamina::OnTired).Doc("A tap found the bird out of flaps: nothing jumped");
    t.Operation<&FlutterStamina::JumpLeft>("JumpLeft").Doc("Jumps the bird left when it has a flap in hand, spending it");
    t.Operation<&FlutterStamina::JumpRight>("JumpRight").Doc("Jumps the bird right when it has a flap in hand, spending it");
}

} // namespace World::Characters
