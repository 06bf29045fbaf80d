// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "platform/render/Renderer2D.h"

#include <memory>

namespace Engine {

class Sprite;

/// Draws the particles of the ParticleEmitter2D on its object: each a sprite (or a small disc without one) whose
/// colour and size go from their start to their end values over the particle's life.
class ParticleRenderer2D : public Renderer2D {
public:
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    /// Width of a particle in world units at birth and at death.
    float startSize() const { return startSize_; }
    float endSize() const { return endSize_; }

    void Draw(WorldCanvas& canvas) const override;

    static void Describe(TypeBuilder<ParticleRenderer2D>& t);

private:
    std::shared_ptr<Sprite> sprite_;
    Color startColor_ = Color::White();
    Color endColor_{1, 1, 1, 0};
    float startSize_ = 0.2f;
    float endSize_ = 0.1f;
};

} // namespace Engine
