// SPDX-License-Identifier: MIT
#include "animation/AppearingSequence.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

namespace Animations {

// Scales a list of objects in and out with staggered tweens. Awake records each object's scale by
// index, and Appear, called by Start when autoAppear is set, uses those records as its targets.
// Disappear needs no record, since its target is zero.
void AppearingSequence::Awake() {
    initScales.clear();
    for (const auto& ref : objects)
        initScales.push_back(ref.Get() ? ref->transform().localScale() : Engine::Vector3{1, 1, 1});
}

void AppearingSequence::Start() {
    if (autoAppear) Appear();
}

void AppearingSequence::Appear() {
    float d = delay;
    for (size_t i = 0; i < objects.size(); ++i, d += timeSpace) {
        Engine::SceneObject* o = objects[i].Get();
        // Skipping an entry still advances d in the loop header, so an empty reference leaves a
        // gap in time. With delay 1 and timeSpace 0.2, the third object starts at 1.4 seconds even
        // if the second is missing.
        if (!o || i >= initScales.size()) continue;
        // Set now rather than when the tween starts, so the object stays hidden while it waits its
        // turn.
        o->transform().SetLocalScale({0, 0, 0});
        Engine::Tweens::ScaleTo(o->transform(), initScales[i], duration).SetDelay(d);
    }
}

void AppearingSequence::Disappear() {
    float d = delay;
    for (size_t i = 0; i < objects.size(); ++i, d += timeSpace)
        if (Engine::SceneObject* o = objects[i].Get()) Engine::Tweens::ScaleTo(o->transform(), 0.0f, duration).SetDelay(d);
}

void AppearingSequence::Describe(Engine::TypeBuilder<AppearingSequence>& t) {
    t.Field("delay", &AppearingSequence::delay).Doc("Seconds before the first object's tween, default 1");
    t.Field("timeSpace", &AppearingSequence::timeSpace).Doc("Seconds added to the delay for each following object, default 0.2");
    t.Field("duration", &AppearingSequence::duration).Doc("Seconds each object's tween lasts, default 0.5");
    t.Field("objects", &AppearingSequence::objects).Doc("The objects, in order; the list must not grow after the component is created");
    t.Field("autoAppear", &AppearingSequence::autoAppear).Doc("Play Appear at the first frame, default false");
    t.Operation<&AppearingSequence::Appear>("Appear").Doc("Every object to scale 0 at once, then each grows back to its initial scale in turn");
    t.Operation<&AppearingSequence::Disappear>("Disappear").Doc("Each object shrinks to scale 0 in turn, from whatever scale it has");
}

} // namespace Animations
