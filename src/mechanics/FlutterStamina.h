// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {
class Rigidbody2D;
}

namespace World::Characters {

class Bird;

/// The bird tires: it has a few flaps in hand, each jump spends one, and a tap with none left does nothing. A bird
/// at rest on something (no vertical speed for a few physics steps) has all its flaps again; in the air it gets one
/// back every regainTime seconds. So quick taps lift it a few units only, and a long way up takes a fan, a lift, a
/// geyser or ledges to rest on, while one steady tap about every second still keeps it flying.
class FlutterStamina : public Engine::Component {
public:
    /// The bird that jumps; its object's body tells when it rests.
    Engine::Ref<Bird> bird;
    /// Flaps in hand when rested; default 6.
    int flaps = 6;
    /// Seconds of flight for one flap back; default 1.2.
    float regainTime = 1.2f;
    /// A flap was spent: the bird jumps.
    Engine::BoundEvent<> OnFlap;
    /// A tap found no flap in hand: the scene shows and sounds that the bird is tired.
    Engine::BoundEvent<> OnTired;

    void Start() override;
    void FixedUpdate() override;

    /// Jumps the bird left or right when it has a flap left, spending it.
    void JumpLeft();
    void JumpRight();
    /// Flaps in hand now.
    int Left() const { return left_; }

    static void Describe(Engine::TypeBuilder<FlutterStamina>& t);

private:
    bool Spend();

    Engine::Ref<Engine::Rigidbody2D> body_;
    int left_ = 0;
    int stillSteps_ = 0;
    float regain_ = 0;
};

} // namespace World::Characters
