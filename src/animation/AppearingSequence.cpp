// SPDX-License-Identifier: MIT
#include "animation/AppearingSequence.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

namespace Animations {

// Staggers scale tweens over a list of objects. Awake has to run before Appear, because it records
// the scales that Appear restores. Appear and Disappear both start at delay and add timeSpace per
// list position.
void AppearingSequence::Awake() {
    initScales.clear();
    // An empty reference still gets an entry, which keeps initScales and objects on matching
    // indexes.
    for (const auto& ref : objects)
        initScales.push_back(ref.Get() ? ref->transform().localScale() : Engine::Vector3{1, 1, 1});
}

void AppearingSequence::Start() {
    if (autoAppear) Appear();
}

void AppearingSequence::Appear() {
    float d = delay;
    // With the defaults the tweens start at 1, 1.2 and 1.4 seconds; a skipped object still uses up
    // its turn.
    for (size_t i = 0; i < objects.size(); ++i, d += timeSpace) {
        Engine::SceneObject* o = objects[i].Get();
        if (!o || i >= initScales.size()) continue;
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
    t.Field("delay", &AppearingSequence::delay);
    t.Field("timeSpace", &AppearingSequence::timeSpace);
    t.Field("duration", &AppearingSequence::duration);
    t.Field("objects", &AppearingSequence::objects);
    t.Field("autoAppear", &AppearingSequence::autoAppear);
    t.Operation<&AppearingSequence::Appear>("Appear");
    t.Operation<&AppearingSequence::Disappear>("Disappear");
}

} // namespace Animations
