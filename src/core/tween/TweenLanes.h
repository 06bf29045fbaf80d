// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/EaseCurve.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// What a frame reads of each tween in TweenEngine's active list, as parallel arrays in active (start) order, so
/// the pass over many running tweens streams straight through a few dense arrays. Lane p holds the tween in pool
/// slot index[p]. Apart from the clock, every field is a copy of that slot's TweenRecord, refreshed by TweenEngine
/// whenever the record's settings change.
struct TweenLanes {
    /// The lane takes the short per-frame step: a live, started, unlinked float tween.
    static constexpr uint8_t kFast = 1;
    /// Runs on real time.
    static constexpr uint8_t kReal = 2;
    /// In a backward (odd) play of a yoyo.
    static constexpr uint8_t kBackwards = 4;

    /// The pool slot of each lane.
    std::vector<uint32_t> index;
    /// Seconds into the current play; the one place this clock lives. Double, so that many small frame steps
    /// land a play's end on the frame that reaches it.
    std::vector<double> elapsed;
    /// Seconds of one play, and its inverse (0 for a zero-length play).
    std::vector<float> duration;
    std::vector<float> inverseDuration;
    std::vector<uint8_t> flags;
    /// The ease with its parameters, worked out when they are set.
    std::vector<EaseCurve> curve;
    /// Start and end value of a float tween.
    std::vector<float> from;
    std::vector<float> to;
    /// The plain float written directly, or null to write through the record's setter.
    std::vector<float*> target;

    size_t size() const { return index.size(); }

    /// Makes room for count lanes, so adding up to that many never reallocates.
    void Reserve(size_t count) {
        index.reserve(count);
        elapsed.reserve(count);
        duration.reserve(count);
        inverseDuration.reserve(count);
        flags.reserve(count);
        curve.reserve(count);
        from.reserve(count);
        to.reserve(count);
        target.reserve(count);
    }

    /// Adds a lane for pool slot slot, cleared, at the end.
    void Add(uint32_t slot) {
        index.push_back(slot);
        elapsed.push_back(0);
        duration.push_back(0);
        inverseDuration.push_back(0);
        flags.push_back(0);
        curve.emplace_back();
        from.push_back(0);
        to.push_back(0);
        target.push_back(nullptr);
    }

    /// Copies lane source over lane dest (dest < source, while closing up the list).
    void Move(size_t source, size_t dest) {
        index[dest] = index[source];
        elapsed[dest] = elapsed[source];
        duration[dest] = duration[source];
        inverseDuration[dest] = inverseDuration[source];
        flags[dest] = flags[source];
        curve[dest] = curve[source];
        from[dest] = from[source];
        to[dest] = to[source];
        target[dest] = target[source];
    }

    /// Keeps the first count lanes.
    void Truncate(size_t count) {
        index.resize(count);
        elapsed.resize(count);
        duration.resize(count);
        inverseDuration.resize(count);
        flags.resize(count);
        curve.resize(count);
        from.resize(count);
        to.resize(count);
        target.resize(count);
    }
};

} // namespace Engine
