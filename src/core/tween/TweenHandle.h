// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/Ease.h"
#include "core/tween/TweenCallbacks.h"
#include "core/tween/TweenOptions.h"

#include <cstdint>
#include <utility>

namespace Engine {

class SceneObject;
struct TweenRecord;

/// A tween of the current runtime's TweenEngine by pool slot and generation. A plain value: copy it freely; once
/// the tween has ended (completed or killed) the handle is inert and every call on it does nothing.
/// The setters are meant for the chain that starts the tween; SetDelay and SetRelative have no effect once the
/// tween has started.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    /// Default OutQuad, with overshoot 1.70158 and period 0 (see Evaluate).
    TweenHandle SetEase(Ease ease);
    TweenHandle SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    /// Seconds (on the tween's own clock) before it starts and reads its start value; default 0.
    TweenHandle SetDelay(float seconds);
    /// count total plays (default 1), -1 endless; below 1 otherwise reads as 1.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart);
    /// Default Scaled.
    TweenHandle SetUpdate(UpdateMode mode);
    /// When true the end value is an offset from the start value; default false.
    TweenHandle SetRelative(bool relative = true);
    /// Calls callback once, after the final write (or from Kill(true)). Small captures are held without allocating.
    template <class F>
    TweenHandle OnComplete(F&& callback) {
        if (TweenCallbacks* c = Callbacks()) c->onComplete.Emplace(std::forward<F>(callback));
        return *this;
    }
    /// Ends the tween, without a write, as soon as object is destroyed; null unlinks.
    TweenHandle SetLink(SceneObject* object);

    /// Ends the tween. complete = true first writes its final value and fires OnComplete.
    void Kill(bool complete = false);
    /// True until the tween completes or is killed.
    bool IsActive() const;
    /// True while active and not waiting out its delay.
    bool IsPlaying() const;

    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }
    bool operator==(const TweenHandle&) const = default;

private:
    TweenRecord* Record() const;
    TweenCallbacks* Callbacks() const;
    /// Tells the engine the record's settings changed; easeChanged when the ease or its parameters did.
    void Refresh(bool easeChanged = false) const;

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace Engine
