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
    t.Field("lights", &LightOnSequence::lights).Doc("The lights switched on one after another, in order");
    t.Field("delay", &LightOnSequence::delay).Doc("Seconds before the first light's fade, default 1");
    t.Field("timeSpace", &LightOnSequence::timeSpace).Doc("Seconds added to the delay for each following light, default 0.2");
    t.Field("duration", &LightOnSequence::duration).Doc("Seconds each fade lasts, default 0.5");
    t.Field("autoAppear", &LightOnSequence::autoAppear).Doc("Play On at the first frame, default false");
    t.Field("offColor", &LightOnSequence::offColor).Doc("Colour of an unlit light, default all 0");
    t.Field("onColor", &LightOnSequence::onColor).Doc("Colour of a lit light, default all 0");
    // The one without a parameter first: delayed calls by name take the first operation of a name.
    t.Operation<static_cast<void (LightOnSequence::*)()>(&LightOnSequence::On)>("On").Doc("Every light to offColor at once, then the first count lights (at most all of them) fade to onColor in turn");
    t.Operation<static_cast<void (LightOnSequence::*)(int)>(&LightOnSequence::On)>("On").Doc("Every light to offColor at once, then the first count lights (at most all of them) fade to onColor in turn");
}

} // namespace Animations
