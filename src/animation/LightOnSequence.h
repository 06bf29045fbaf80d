// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Color.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Animations {

/// A row of images shown as lights: all turn off at once, then the first few fade on one after another. Tweens
/// run on scaled time.
class LightOnSequence : public Engine::Component {
public:
    /// The lights, in order.
    std::vector<Engine::Ref<Engine::Image>> lights;
    /// Seconds before the first light's fade, default 1.
    float delay = 1;
    /// Seconds added to the delay for each following light, default 0.2.
    float timeSpace = 0.2f;
    /// Seconds each fade lasts, default 0.5.
    float duration = 0.5f;
    /// Play On at the first frame, default false.
    bool autoAppear = false;
    /// Colour of an unlit light, default all 0.
    Engine::Color offColor{0, 0, 0, 0};
    /// Colour of a lit light, default all 0.
    Engine::Color onColor{0, 0, 0, 0};

    /// Every light to offColor at once, then the first count lights (at most all of them) fade to onColor in turn.
    void On(int count);
    /// On with every light.
    void On() { On(static_cast<int>(lights.size())); }

    void Start() override;

    static void Describe(Engine::TypeBuilder<LightOnSequence>& t);
};

} // namespace Animations
