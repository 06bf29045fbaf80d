// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/TweenCallbacks.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/TweenLane.h"
#include "core/tween/TweenRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Owns and runs every tween of a runtime, each on its own clock (scaled or real). Tweens live in pools of records
/// that never move; slots are reused, so once the pools have grown starting a tween allocates nothing.
class TweenEngine {
public:
    /// A freshly taken slot, live and set to the defaults, for Tween::To to fill in.
    struct Slot {
        TweenHandle handle;
        TweenRecord& record;
        TweenCallbacks& callbacks;
    };

    TweenEngine() = default;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// Advances every live tween by one frame: scaledDelta or realDelta seconds, by its update mode. Tweens started
    /// during the pass (from callbacks) wait for the next one.
    void Update(float scaledDelta, float realDelta);
    /// Ends every tween without writes or callbacks.
    void KillAll();
    /// Records in the active list: live tweens, and ended ones until the next pass reclaims them.
    size_t ActiveCount() const { return lanes_.size(); }
    /// Grows the pools to hold at least count tweens at once.
    void Reserve(size_t count);

    /// Takes a slot for a tween of kind towards end (packed) over duration seconds.
    Slot Create(TweenValueKind kind, const float* end, float duration);
    /// The live record a handle names, or null when the handle is stale.
    TweenRecord* Find(TweenHandle h);
    TweenCallbacks* FindCallbacks(TweenHandle h);
    /// See TweenHandle::Kill.
    void Kill(TweenHandle h, bool complete);
    /// Takes up the settings a TweenHandle setter changed on a live tween's record; easeChanged when they include
    /// the ease or its parameters.
    void Refresh(TweenHandle h, bool easeChanged);

private:
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    /// The lane of a slot that is not in the active list.
    static constexpr uint32_t kNoLane = ~0u;

    TweenRecord& RecordAt(uint32_t i) { return records_[i >> kChunkBits][i & (kChunkSize - 1)]; }
    TweenCallbacks& CallbacksAt(uint32_t i) { return callbacks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
    double& ElapsedAt(uint32_t i) { return lanes_[lane_[i]].elapsed; }
    void Grow();
    /// Copies what the short frame step reads from the record at index into its lane; refreshCurve also works out
    /// its ease curve again.
    void Sync(uint32_t index, bool refreshCurve = true);
    /// Moves lane source down to dest while the active list closes up behind ended tweens.
    void MoveLane(size_t source, size_t dest);
    /// The full step: delay, start, end of play, loops and links.
    void Step(uint32_t index, TweenRecord& r, TweenCallbacks& c, float dt);
    void Begin(uint32_t index, TweenRecord& r, TweenCallbacks& c);
    /// Writes the value at eased fraction e unless the linked object is gone, in which case the tween ends.
    bool Write(uint32_t index, TweenRecord& r, TweenCallbacks& c, float e);
    void Finish(uint32_t index, TweenRecord& r, TweenCallbacks& c, bool fireComplete);
    void Release(uint32_t index);

    std::vector<std::unique_ptr<TweenRecord[]>> records_;
    std::vector<std::unique_ptr<TweenCallbacks[]>> callbacks_;
    std::vector<uint32_t> free_;
    /// The active list: every live tween, and ended ones until a pass reclaims them, in start order.
    std::vector<TweenLane> lanes_;
    /// Each slot's lane in lanes_, or kNoLane.
    std::vector<uint32_t> lane_;
    /// Depth of passes and callbacks running; while above 0 nothing is released.
    int busy_ = 0;
};

} // namespace Engine
