// SPDX-License-Identifier: MIT
#include "platform/render/ParticleRenderer2D.h"

#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/ParticleEmitter2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldCanvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Draws the particles of the emitter on the same object, keeping no particle state of its own. A
// particle's age as a share of the emitter's lifetime blends its colour and size linearly, and the
// result is drawn as a scaled sprite or an eight-sided polygon. Positions are used as they come
// from the emitter, without applying the object's transform.
void ParticleRenderer2D::Draw(WorldCanvas& canvas) const {
    const auto* emitter = GetComponent<ParticleEmitter2D>();
    if (!emitter || emitter->particles().empty()) return;
    // The lower bound keeps the division by life valid for a lifetime of zero.
    const float life = std::max(emitter->lifetime(), 1e-6f);
    Vector2 disc[8];
    for (const ParticleEmitter2D::Particle& p : emitter->particles()) {
        const float t = std::clamp(p.age / life, 0.0f, 1.0f);
        const Color c = Color::Lerp(startColor_, endColor_, t);
        // With the default sizes 0.2 and 0.1, a particle halfway through its life is 0.15 wide.
        const float size = startSize_ + (endSize_ - startSize_) * t;
        if (c.a <= 0 || size <= 0) continue;
        // A sprite without width falls through to the polygon, since k divides by the sprite's
        // width.
        if (sprite_ && sprite_->width() > 0) {
            // The sprite's width spans size world units.
            const float k = size / sprite_->worldSize().x;
            canvas.DrawSprite(*sprite_, Affine2D{k, 0, 0, k, p.position.x, p.position.y}, c);
            continue;
        }
        for (int i = 0; i < 8; ++i) {
            // The step is a quarter of pi, so eight corners close a full turn; size is the
            // diameter, hence the halves below.
            const float a = float(i) * 0.785398163f;
            disc[i] = {p.position.x + size / 2 * std::cos(a), p.position.y + size / 2 * std::sin(a)};
        }
        canvas.FillPolygon(disc, c);
    }
}

void ParticleRenderer2D::Describe(TypeBuilder<ParticleRenderer2D>& t) {
    t.Base<Renderer2D>();
    t.Field("sprite", &ParticleRenderer2D::sprite_).Doc("The picture of one particle; none draws a square of the colour");
    t.Field("startColor", &ParticleRenderer2D::startColor_).Doc("A particle's tint when emitted");
    t.Field("endColor", &ParticleRenderer2D::endColor_).Doc("A particle's tint at the end of its life");
    t.Field("startSize", &ParticleRenderer2D::startSize_).Doc("Width of a particle in world units at birth and at death");
    t.Field("endSize", &ParticleRenderer2D::endSize_).Doc("A particle's size at the end of its life, in world units");
}

} // namespace Engine
