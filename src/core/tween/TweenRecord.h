// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"
#include "core/tween/Ease.h"
#include "core/tween/InlineFunction.h"
#include "core/tween/TweenOptions.h"
#include "core/tween/TweenValue.h"

#include <cstdint>

namespace Engine {

/// A tween's settings and state: its values, plays, delay, link and setter. Lives in a TweenEngine pool slot and
/// never moves; the rarely used callables sit apart in TweenCallbacks, and the clock with a copy of what a running
/// float tween's frame reads in its TweenLane.
struct TweenRecord {
    enum class State : uint8_t { Free, Live, Dead };

    uint32_t generation = 1;
    State state = State::Free;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    UpdateMode mode = UpdateMode::Scaled;
    TweenValueKind kind = TweenValueKind::Float;
    bool relative = false;
    /// Past its delay, with the start value read.
    bool started = false;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    /// Seconds of one play.
    float duration = 0;
    /// Total plays, -1 endless.
    int32_t loops = 1;
    /// Plays finished so far.
    int32_t play = 0;
    /// Seconds of delay still to wait.
    double delayLeft = 0;
    /// The linked object; slot 0 means none.
    ObjectHandle link;
    float start[4] = {};
    /// The end value, or the offset from the start while a relative tween has not started.
    float end[4] = {};
    /// A plain float target the engine may store into directly instead of calling setter; null for none.
    float* target = nullptr;
    /// Writes a packed value to the target.
    InlineFunction<void(const float*), 32> setter;

    void Reset() {
        ease = Ease::OutQuad;
        loopType = LoopType::Restart;
        mode = UpdateMode::Scaled;
        relative = false;
        started = false;
        overshoot = kDefaultOvershoot;
        period = 0;
        loops = 1;
        play = 0;
        delayLeft = 0;
        link = {};
        target = nullptr;
    }
};

} // namespace Engine
