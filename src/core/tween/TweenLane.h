// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/EaseCurve.h"

#include <cstdint>

namespace Engine {

/// What a frame reads of one tween in TweenEngine's active list. The list is a dense array of these in active
/// (start) order, so the pass over many running tweens streams straight through it. Apart from the clock, every
/// field is a copy of the slot's TweenRecord, refreshed by TweenEngine whenever the record's settings change.
struct TweenLane {
    /// Runs on real time.
    static constexpr uint8_t kReal = 1;

    /// Seconds into the current play; the one place this clock lives. Double, so that many small frame steps
    /// land a play's end on the frame that reaches it.
    double elapsed = 0;
    /// The clock's bound for the short per-frame step: the play's length in seconds for a live, started, unlinked
    /// float tween; minus infinity, so every frame takes the full step, for any other.
    double shortUntil = 0;
    /// The play's fraction is clockOffset + elapsed * clockScale: elapsed / duration, or 1 minus that in a
    /// backward (odd) play of a yoyo (scale 0 for a zero-length play).
    float clockOffset = 0;
    float clockScale = 0;
    /// Start value of a float tween, and its end minus its start. The short step's from + change * e need not
    /// land exactly on the end: a play's last write comes through the full step.
    float from = 0;
    float change = 0;
    /// The plain float written directly, or null to write through the record's setter.
    float* target = nullptr;
    /// The ease with its parameters, worked out when they are set.
    EaseCurve curve;
    /// The pool slot of the tween.
    uint32_t index = 0;
    uint8_t flags = 0;
};

} // namespace Engine
