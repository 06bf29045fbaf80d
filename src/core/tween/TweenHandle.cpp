// SPDX-License-Identifier: MIT
#include "core/tween/TweenHandle.h"

#include "core/frame/Runtime.h"
#include "core/object/SceneObject.h"
#include "core/tween/TweenEngine.h"

namespace Engine {

namespace {
// Turns calls on a handle into lookups and edits in the current runtime's tween engine. The record
// is looked up again on every call, so without a runtime, or with a stale handle, setters change
// nothing and queries answer false. Setters write the record first and then call Refresh where a
// running tween's lane depends on the setting.
TweenEngine* CurrentEngine() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->tweens() : nullptr;
}
} // namespace

TweenRecord* TweenHandle::Record() const {
    TweenEngine* engine = CurrentEngine();
    return engine ? engine->Find(*this) : nullptr;
}

TweenCallbacks* TweenHandle::Callbacks() const {
    TweenEngine* engine = CurrentEngine();
    return engine ? engine->FindCallbacks(*this) : nullptr;
}

void TweenHandle::Refresh(bool easeChanged) const {
    if (TweenEngine* engine = CurrentEngine()) engine->Refresh(*this, easeChanged);
}

TweenHandle TweenHandle::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, 0); }

TweenHandle TweenHandle::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        r->overshoot = overshootOrAmplitude;
        r->period = period;
        // Passing true has the ease curve worked out again; without it the lane would keep easing
        // with the old parameters.
        Refresh(true);
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) {
    // Negative delays become 0. No Refresh is needed, as a tween that has not started takes the
    // full step.
    if (TweenRecord* r = Record(); r && !r->started) r->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) {
    if (TweenRecord* r = Record()) {
        // So 3 stays 3 and -1 stays endless, while 0 and -5 both become 1.
        r->loops = count == -1 ? -1 : (count < 1 ? 1 : count);
        r->loopType = type;
        Refresh();
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(UpdateMode mode) {
    if (TweenRecord* r = Record()) {
        r->mode = mode;
        Refresh();
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) {
    if (TweenRecord* r = Record(); r && !r->started) r->relative = relative;
    return *this;
}

TweenHandle TweenHandle::SetLink(SceneObject* object) {
    if (TweenRecord* r = Record()) {
        r->link = object ? object->Handle() : ObjectHandle{};
        // Linking must take a running float tween off the short step, which does not check the
        // link.
        Refresh();
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenEngine* engine = CurrentEngine()) engine->Kill(*this, complete);
}

bool TweenHandle::IsActive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Record();
    // A tween without a delay counts as playing even before its first step.
    return r && (r->started || r->delayLeft <= 0);
}

} // namespace Engine
