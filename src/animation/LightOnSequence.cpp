// SPDX-License-Identifier: MIT
#include "animation/LightOnSequence.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

#include <algorithm>

namespace Animations {

void LightOnSequence::Start() {
    if (autoAppear) On();
}

void LightOnSequence::On(int count) {
    for (const auto& light : lights)
        if (Engine::Image* image = light.Get()) image->SetColor(offColor);
    // One fade per light at most: a larger count lights the whole row.
    const size_t lit = std::min(static_cast<size_t>(std::max(count, 0)), lights.size());
    float d = delay;
    for (size_t i = 0; i < lit; ++i, d += timeSpace) {
        const Engine::Ref<Engine::Image>& light = lights[i];
        if (!light.Get()) continue;
        // Through the handle, so a fade never writes to an image destroyed on its way.
        Engine::Tweens::ColorTo([light, end = onColor] { return light.Get() ? light->color() : end; },
                                [light](Engine::Color c) {
                                    if (Engine::Image* image = light.Get()) image->SetColor(c);
                                },
                                onColor, duration)
            .SetDelay(d);
    }
}

void LightOnSequence::Describe(Engine::TypeBuilder<LightOnSequence>& t) {
    t.Field("lights", &LightOnSequence::lights);
    t.Field("delay", &LightOnSequence::delay);
    t.Field("timeSpace", &LightOnSequence::timeSpace);
    t.Field("duration", &LightOnSequence::duration);
    t.Field("autoAppear", &LightOnSequence::autoAppear);
    t.Field("offColor", &LightOnSequence::offColor);
    t.Field("onColor", &LightOnSequence::onColor);
    // The one without a parameter first: delayed calls by name take the first operation of a name.
    t.Operation<static_cast<void (LightOnSequence::*)()>(&LightOnSequence::On)>("On");
    t.Operation<static_cast<void (LightOnSequence::*)(int)>(&LightOnSequence::On)>("On");
}

} // namespace Animations
