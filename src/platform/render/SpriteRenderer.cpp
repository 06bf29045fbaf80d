// SPDX-License-Identifier: MIT
#include "platform/render/SpriteRenderer.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldCanvas.h"

namespace Engine {

// Submits one sprite to the canvas, placed by the object's transform and tinted and flipped by
// stored fields, which Describe registers by name with the type builder.
void SpriteRenderer::Draw(WorldCanvas& canvas) const {
    // Having no sprite is a valid state: nothing is drawn.
    if (sprite_) canvas.DrawSprite(*sprite_, Affine2D::FromTransform(transform()), color_, flipX_, flipY_);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer2D>();
    t.Field("sprite", &SpriteRenderer::sprite_);
    t.Field("color", &SpriteRenderer::color_);
    t.Field("flipX", &SpriteRenderer::flipX_);
    t.Field("flipY", &SpriteRenderer::flipY_);
    t.Property<&SpriteRenderer::color, &SpriteRenderer::SetColor>("Color");
    t.Property<&SpriteRenderer::flipX, &SpriteRenderer::SetFlipX>("FlipX");
}

} // namespace Engine
