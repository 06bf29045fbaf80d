// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/frame/Routines.h"
#include "core/object/Transform.h"
#include "core/math/Vector3.h"
#include "core/registry/TypeBuilderFwd.h"
#include "core/tween/Ease.h"

/// A timed push-and-return cycle of a moving part, on scaled time: rest, push, return, rest again, `loops` times
/// (without end while negative). Each phase start raises its event. Routines started together share `loops`.
class Hammer : public Engine::Component {
public:
    /// Start the cycle at the first frame.
    bool autoStart = true;
    /// The moving part; its local position is animated.
    Engine::Ref<Engine::Transform> hammer;
    /// Seconds of the push movement and of its wait.
    float push = 0.5f;
    /// Seconds of the return movement and of its wait.
    float back = 1;
    /// Seconds of rest between cycles.
    float idle = 1;
    /// Seconds before the first cycle.
    float delay = 0.5f;
    /// Ease of the push; the tweens' default unless set.
    Engine::Ease pushEase = Engine::Ease::OutQuad;
    /// Ease of the return; the tweens' default unless set.
    Engine::Ease backEase = Engine::Ease::OutQuad;
    /// Local position of the part at the end of a push.
    Engine::Vector3 pushPos;
    /// Local position of the part at rest.
    Engine::Vector3 idlePos;
    Engine::BoundEvent<> OnPush;
    Engine::BoundEvent<> OnBack;
    /// Raised when a rest starts, and once before the first delay.
    Engine::BoundEvent<> OnIdle;

    /// Push cycles still to run; a negative count never reaches 0.
    int Loops() const { return loops; }
    void SetLoops(int value) { loops = value; }

    void Start() override;
    /// Starts another push cycle routine, whatever is running already.
    void StartPushing();

    static void Describe(Engine::TypeBuilder<Hammer>& t);

private:
    Engine::TimedRoutine PushCycle();

    int loops = -1;
};
