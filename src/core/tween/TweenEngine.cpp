// SPDX-License-Identifier: MIT
#include "core/tween/TweenEngine.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

inline bool LinkAlive(const TweenRecord& r) { return r.link.slot == 0 || HandleTable::Alive(r.link); }

// The eased fraction a tween ends on: the end value, or the start after an even number of yoyo plays.
float FinalFraction(const TweenRecord& r) {
    return r.loopType == LoopType::Yoyo && r.loops > 0 && ((r.loops - 1) & 1) ? 0.0f : 1.0f;
}

// The value of a short step: the lane's ease at its clock's fraction of the play, lerped from start to end.
inline float ShortValue(const TweenLane& lane, double elapsed) {
    const float e = lane.curve.Evaluate(lane.clockOffset + static_cast<float>(elapsed) * lane.clockScale);
    return lane.from + lane.change * e;
}

} // namespace

void TweenEngine::Grow() {
    const auto base = static_cast<uint32_t>(records_.size() * kChunkSize);
    records_.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
    callbacks_.push_back(std::make_unique<TweenCallbacks[]>(kChunkSize));
    const size_t total = records_.size() * kChunkSize;
    // Both lists can then hold every slot, so neither starting nor reclaiming a tween reallocates.
    free_.reserve(total);
    lanes_.reserve(total);
    lane_.resize(total, kNoLane);
    for (uint32_t i = kChunkSize; i-- > 0;) free_.push_back(base + i);
}

void TweenEngine::Reserve(size_t count) {
    while (records_.size() * kChunkSize < count) Grow();
}

TweenEngine::Slot TweenEngine::Create(TweenValueKind kind, const float* end, float duration) {
    if (free_.empty()) Grow();
    const uint32_t index = free_.back();
    free_.pop_back();
    TweenRecord& r = RecordAt(index);
    r.Reset();
    r.state = TweenRecord::State::Live;
    r.kind = kind;
    r.duration = duration > 0 ? duration : 0;
    std::copy(end, end + 4, r.end);
    lane_[index] = static_cast<uint32_t>(lanes_.size());
    lanes_.push_back({});
    lanes_.back().index = index;
    Sync(index);
    return {TweenHandle(index, r.generation), r, CallbacksAt(index)};
}

TweenRecord* TweenEngine::Find(TweenHandle h) {
    if (h.index() >= records_.size() * kChunkSize) return nullptr;
    TweenRecord& r = RecordAt(h.index());
    return r.generation == h.generation() && r.state == TweenRecord::State::Live ? &r : nullptr;
}

TweenCallbacks* TweenEngine::FindCallbacks(TweenHandle h) { return Find(h) ? &CallbacksAt(h.index()) : nullptr; }

void TweenEngine::Refresh(TweenHandle h, bool easeChanged) {
    if (Find(h)) Sync(h.index(), easeChanged);
}

void TweenEngine::Sync(uint32_t index, bool refreshCurve) {
    const uint32_t lane = lane_[index];
    if (lane == kNoLane) return;
    const TweenRecord& r = RecordAt(index);
    const bool fast = r.state == TweenRecord::State::Live && r.started && r.kind == TweenValueKind::Float &&
                      r.link.slot == 0;
    TweenLane& l = lanes_[lane];
    l.flags = r.mode == UpdateMode::Real ? TweenLane::kReal : 0;
    l.shortUntil = fast ? r.duration : -std::numeric_limits<double>::infinity();
    const bool backwards = r.loopType == LoopType::Yoyo && (r.play & 1);
    const float inverse = r.duration > 0 ? 1 / r.duration : 0;
    l.clockOffset = backwards ? 1.0f : 0.0f;
    l.clockScale = backwards ? -inverse : inverse;
    // Working out the curve costs an asin for the Elastic eases: only when the settings may have changed it.
    if (refreshCurve) l.curve = EaseCurve(r.ease, r.overshoot, r.period);
    l.from = r.start[0];
    l.change = r.end[0] - r.start[0];
    l.target = r.target;
}

void TweenEngine::MoveLane(size_t source, size_t dest) {
    lanes_[dest] = lanes_[source];
    lane_[lanes_[dest].index] = static_cast<uint32_t>(dest);
}

void TweenEngine::Kill(TweenHandle h, bool complete) {
    TweenRecord* r = Find(h);
    if (!r) return;
    TweenCallbacks& c = CallbacksAt(h.index());
    if (!complete || !LinkAlive(*r)) {
        Finish(h.index(), *r, c, false);
        return;
    }
    if (!r->started) Begin(h.index(), *r, c);
    if (Write(h.index(), *r, c, FinalFraction(*r))) Finish(h.index(), *r, c, true);
}

void TweenEngine::KillAll() {
    // Inside a pass or a callback, records may be in use up the stack: mark them, the next pass reclaims them.
    if (busy_ > 0) {
        // Lanes behind the pass may repeat a slot or name a reused one: the state check skips those.
        for (size_t lane = 0; lane < lanes_.size(); ++lane) {
            const uint32_t index = lanes_[lane].index;
            TweenRecord& r = RecordAt(index);
            if (r.state == TweenRecord::State::Live) Finish(index, r, CallbacksAt(index), false);
        }
        return;
    }
    for (const TweenLane& lane : lanes_) Release(lane.index);
    lanes_.clear();
}

void TweenEngine::Update(float scaledDelta, float realDelta) {
    ++busy_;
    // Indexed by the kReal bit.
    const double delta[2] = {scaledDelta, realDelta};
    const size_t count = lanes_.size();
    size_t i = 0;
    // Up to the first tween needing more than a short step with a plain store, nothing moves: no bookkeeping.
    for (; i < count; ++i) {
        TweenLane& lane = lanes_[i];
        const double elapsed = lane.elapsed + delta[lane.flags & TweenLane::kReal];
        if (!(elapsed < lane.shortUntil) || !lane.target) break;
        lane.elapsed = elapsed;
        *lane.target = ShortValue(lane, elapsed);
    }
    // Ended tweens drop out as the pass goes: lane i moves down to kept, keeping start order.
    size_t kept = i;
    for (; i < count; ++i) {
        // Only until the first call out: a callback starting tweens may move the list.
        TweenLane& lane = lanes_[i];
        // The short step of a running float tween inside its play: clock, ease, lerp, store. Everything else
        // (delays, ends of plays, links, other value kinds) takes the full step below.
        const double elapsed = lane.elapsed + delta[lane.flags & TweenLane::kReal];
        if (elapsed < lane.shortUntil) {
            lane.elapsed = elapsed;
            float value = ShortValue(lane, elapsed);
            if (float* target = lane.target) {
                *target = value;
                if (kept != i) MoveLane(i, kept);
                ++kept;
                continue;
            }
            const uint32_t index = lane.index;
            TweenRecord& r = RecordAt(index);
            r.setter(&value);
            // The setter may have killed its own tween.
            if (r.state == TweenRecord::State::Live) {
                if (kept != i) MoveLane(i, kept);
                ++kept;
            } else {
                Release(index);
            }
            continue;
        }
        const uint32_t index = lane.index;
        TweenRecord& r = RecordAt(index);
        if (r.state == TweenRecord::State::Live)
            Step(index, r, CallbacksAt(index), r.mode == UpdateMode::Real ? realDelta : scaledDelta);
        if (r.state == TweenRecord::State::Live) {
            if (kept != i) MoveLane(i, kept);
            ++kept;
        } else {
            Release(index);
        }
    }
    // Tweens started by callbacks during the pass were appended behind it; keep them, in order.
    for (size_t i = count; i < lanes_.size(); ++i) MoveLane(i, kept++);
    lanes_.resize(kept);
    --busy_;
}

void TweenEngine::Step(uint32_t index, TweenRecord& r, TweenCallbacks& c, float dt) {
    double step = dt;
    if (!r.started) {
        if (r.delayLeft > 0) {
            r.delayLeft -= step;
            if (r.delayLeft > 0) return;
            step = -r.delayLeft;
            r.delayLeft = 0;
        }
        if (!LinkAlive(r)) {
            Finish(index, r, c, false);
            return;
        }
        Begin(index, r, c);
    }
    double& elapsed = ElapsedAt(index);
    elapsed += step;
    const int32_t playBefore = r.play;
    while (r.duration <= 0 || elapsed >= r.duration) {
        const bool backwards = r.loopType == LoopType::Yoyo && (r.play & 1);
        if (r.loops >= 0 && r.play + 1 >= r.loops) {
            if (Write(index, r, c, backwards ? 0.0f : 1.0f)) Finish(index, r, c, true);
            return;
        }
        ++r.play;
        if (r.duration <= 0) {
            // A zero-length play takes a whole frame, so endless ones cannot spin here.
            elapsed = 0;
            Sync(index, false);
            Write(index, r, c, backwards ? 0.0f : 1.0f);
            return;
        }
        elapsed -= r.duration;
    }
    if (r.play != playBefore) Sync(index, false);
    const float t = static_cast<float>(elapsed / r.duration);
    const bool backwards = r.loopType == LoopType::Yoyo && (r.play & 1);
    Write(index, r, c, lanes_[lane_[index]].curve.Evaluate(backwards ? 1 - t : t));
}

void TweenEngine::Begin(uint32_t index, TweenRecord& r, TweenCallbacks& c) {
    r.started = true;
    r.delayLeft = 0;
    c.getter(r.start);
    if (r.relative) {
        if (r.kind == TweenValueKind::Quaternion) {
            const Quaternion q = TweenValue<Quaternion>::Unpack(r.start) * TweenValue<Quaternion>::Unpack(r.end);
            TweenValue<Quaternion>::Pack(q, r.end);
        } else {
            for (int i = 0; i < 4; ++i) r.end[i] += r.start[i];
        }
    }
    Sync(index, false);
}

bool TweenEngine::Write(uint32_t index, TweenRecord& r, TweenCallbacks& c, float e) {
    if (!LinkAlive(r)) {
        Finish(index, r, c, false);
        return false;
    }
    // a(1 - e) + b e lands exactly on a at 0 and on b at 1.
    float value[4];
    if (r.kind == TweenValueKind::Float) {
        value[0] = r.start[0] * (1 - e) + r.end[0] * e;
    } else if (r.kind == TweenValueKind::Quaternion) {
        const Quaternion q = e == 0   ? TweenValue<Quaternion>::Unpack(r.start)
                             : e == 1 ? TweenValue<Quaternion>::Unpack(r.end)
                                      : Quaternion::SlerpUnclamped(TweenValue<Quaternion>::Unpack(r.start),
                                                                   TweenValue<Quaternion>::Unpack(r.end), e);
        TweenValue<Quaternion>::Pack(q, value);
    } else {
        const int n = static_cast<int>(r.kind);
        for (int i = 0; i < n; ++i) value[i] = r.start[i] * (1 - e) + r.end[i] * e;
    }
    if (r.target)
        *r.target = value[0];
    else
        r.setter(value);
    return true;
}

void TweenEngine::Finish(uint32_t index, TweenRecord& r, TweenCallbacks& c, bool fireComplete) {
    r.state = TweenRecord::State::Dead;
    if (++r.generation == 0) r.generation = 1;
    Sync(index, false);
    if (fireComplete && c.onComplete) {
        ++busy_;
        c.onComplete();
        --busy_;
    }
}

void TweenEngine::Release(uint32_t index) {
    TweenRecord& r = RecordAt(index);
    if (r.state == TweenRecord::State::Live && ++r.generation == 0) r.generation = 1;
    r.state = TweenRecord::State::Free;
    r.setter.Reset();
    CallbacksAt(index).Reset();
    lane_[index] = kNoLane;
    free_.push_back(index);
}

} // namespace Engine
