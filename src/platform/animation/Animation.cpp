// SPDX-License-Identifier: MIT
#include "platform/animation/Animation.h"

#include "core/log/Log.h"
#include "core/time/Time.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilder.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace Engine {

namespace {

// Plays a keyframed clip by matching each curve's path to an object once, then writing the curve's
// value into that object every frame. Play rewinds, has Bind build the list of curve and object
// pairs, and calls Apply at once; Update binds again if the clip was swapped, advances the clock
// and applies. Colour curves go through the helpers here, which read a colour, replace one channel
// and write it back; the other properties go to the transform or the active flag.
bool IsColor(AnimatedProperty p) {
    return p == AnimatedProperty::ColorR || p == AnimatedProperty::ColorG || p == AnimatedProperty::ColorB ||
           p == AnimatedProperty::Alpha;
}

Color WithChannel(Color c, AnimatedProperty p, float v) {
    switch (p) {
    case AnimatedProperty::ColorR: c.r = v; break;
    case AnimatedProperty::ColorG: c.g = v; break;
    case AnimatedProperty::ColorB: c.b = v; break;
    // Alpha lands here, and so would any property that is not a colour, so callers test with
    // IsColor first.
    default: c.a = v; break;
    }
    return c;
}

// Writes one colour channel to whichever coloured component the object has, first found first.
void SetColorChannel(SceneObject& o, AnimatedProperty p, float v) {
    if (auto* s = o.GetComponent<SpriteRenderer>()) return s->SetColor(WithChannel(s->color(), p, v));
    if (auto* g = o.GetComponent<Graphic>()) return g->SetColor(WithChannel(g->color(), p, v));
    if (auto* k = o.GetComponent<SkeletonAnimation>()) {
        k->skeleton().color = WithChannel(k->skeleton().color, p, v);
        return;
    }
    if (auto* shape = o.GetComponent<ShapeRenderer>()) shape->SetFillColor(WithChannel(shape->fillColor(), p, v));
}

} // namespace

void Animation::Play() {
    if (!clip_) return;
    playing_ = true;
    time_ = 0;
    Bind();
    // Writes the first pose now instead of leaving the old one in place until the next Update.
    Apply();
}

void Animation::Stop() { playing_ = false; }

void Animation::OnEnable() {
    if (playAutomatically_) Play();
}

void Animation::Bind() {
    bindings_.clear();
    // Update compares this with the current clip to notice a swap. The bindings point into this
    // clip's curves, so that list must not change while they are in use.
    bound_ = clip_.get();
    if (!clip_) return;
    for (const AnimationCurve& c : clip_->curves) {
        if (!KeysInOrder(c.keys)) {
            Log::Errorf("Animation on \"{}\": the keys of \"{}\" are out of time order; the curve is skipped",
                        gameObject().Path(), c.path);
            continue;
        }
        // Paths are looked up only here, so a child added later is found at the next Bind. A path
        // that finds nothing drops its curve.
        SceneObject* o = c.path.empty() ? &gameObject() : gameObject().FindChild(c.path);
        if (o) bindings_.push_back({&c, Ref<SceneObject>(o)});
    }
}

void Animation::Apply() {
    const float t = clip_->Wrap(time_);
    for (const Binding& b : bindings_) {
        SceneObject* o = b.object.Get();
        // The object may have been destroyed since Bind; its curve is then passed over and the
        // rest still run.
        if (!o) continue;
        const float v = EvaluateKeys(b.curve->keys, t);
        Transform& tr = o->transform();
        const AnimatedProperty p = b.curve->property;
        if (IsColor(p)) {
            SetColorChannel(*o, p, v);
            continue;
        }
        // Read afresh for each curve, so that position.x and position.y curves on one object
        // combine instead of undoing each other.
        Vector3 pos = tr.localPosition(), scale = tr.localScale();
        switch (p) {
        case AnimatedProperty::PositionX: pos.x = v; tr.SetLocalPosition(pos); break;
        case AnimatedProperty::PositionY: pos.y = v; tr.SetLocalPosition(pos); break;
        case AnimatedProperty::PositionZ: pos.z = v; tr.SetLocalPosition(pos); break;
        case AnimatedProperty::Rotation: {
            Vector3 e = tr.localEulerAngles();
            e.z = v;
            tr.SetLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::Scale: scale.x = scale.y = v; tr.SetLocalScale(scale); break;
        case AnimatedProperty::ScaleX: scale.x = v; tr.SetLocalScale(scale); break;
        case AnimatedProperty::ScaleY: scale.y = v; tr.SetLocalScale(scale); break;
        case AnimatedProperty::ScaleZ: scale.z = v; tr.SetLocalScale(scale); break;
        case AnimatedProperty::Active:
            // Switches only on a change: 0.7 on an active object does nothing, 0.3 turns it off.
            if (o->activeSelf() != (v >= 0.5f)) o->SetActive(v >= 0.5f);
            break;
        default: break;
        }
    }
}

void Animation::Update() {
    if (!playing_ || !clip_) return;
    // A clip swapped in while playing goes on from the time already reached; only Play rewinds.
    if (bound_ != clip_.get()) Bind();
    time_ += updateMode_ == AnimationUpdateMode::Real ? Time::unscaledDeltaTime() : Time::deltaTime();
    Apply();
    // Checked after Apply, so the last pose is written first: with length 1 and time 1.02, Wrap
    // gives 1, that pose is applied, and then playback ends.
    if (clip_->wrapMode == WrapMode::Once && time_ >= clip_->length) playing_ = false;
}

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Field("clip", &Animation::clip_).Doc("The animation clip played");
    t.Field("playAutomatically", &Animation::playAutomatically_).Doc("Play from the start whenever the component is enabled");
    t.Field("updateMode", &Animation::updateMode_).Doc("Which clock moves the clip: Scaled (game time) or Real");
    t.Property("IsPlaying", &Animation::isPlaying).Doc("Playing or scheduled to play");
    t.Operation<&Animation::Play>("Play").Doc("Plays the clip from its start");
    t.Operation<&Animation::Stop>("Stop").Doc("Stops the clip where it is");
}

} // namespace Engine
