// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/EaseCurve.h"

#include <cstdint>

namespace Engine {

/// What a frame reads of a running float tween, for kSize pool slots as parallel arrays, so the pass over many
/// tweens streams through a few dense arrays instead of whole records. Apart from the clock, every field is a copy
/// of the slot's TweenRecord, refreshed by TweenEngine whenever the record's settings change.
struct TweenFrameBlock {
    static constexpr uint32_t kSize = 256;

    /// The slot takes the short per-frame step: a live, started, unlinked float tween.
    static constexpr uint8_t kFast = 1;
    /// Runs on real time.
    static constexpr uint8_t kReal = 2;
    /// In a backward (odd) play of a yoyo.
    static constexpr uint8_t kBackwards = 4;

    /// Seconds into the current play; the one place this clock lives.
    double elapsed[kSize];
    /// Seconds of one play.
    float duration[kSize];
    uint8_t flags[kSize];
    /// The ease with its parameters, worked out when they are set.
    EaseCurve curve[kSize];
    /// Start and end value of a float tween.
    float from[kSize];
    float to[kSize];
    /// The plain float written directly, or null to write through the record's setter.
    float* target[kSize];
};

} // namespace Engine
