// SPDX-License-Identifier: MIT
#include "platform/render/SpriteRenderer.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldCanvas.h"

namespace Engine {

void SpriteRenderer::Draw(WorldCanvas& canvas) const {
    // DrawSprite takes a reference, so an unset sprite must stop here. The matrix is rebuilt from
    // the transform at each draw, so a moved object needs no update call.
    if (sprite_) canvas.DrawSprite(*sprite_, Affine2D::FromTransform(transform()), color_, flipX_, flipY_);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer2D>();
    // Sprite.h must stay included for its ValueTraits specialisation.
    t.Field("sprite", &SpriteRenderer::sprite_).Doc("The picture drawn; none draws nothing");
    t.Field("color", &SpriteRenderer::color_).Doc("Tint, default opaque white");
    t.Field("flipX", &SpriteRenderer::flipX_).Doc("Draw the sprite mirrored left to right");
    t.Field("flipY", &SpriteRenderer::flipY_).Doc("Draw the sprite upside down");
    // Properties go through the getter and setter, whereas the fields above bind the members
    // directly.
    t.Property<&SpriteRenderer::color, &SpriteRenderer::SetColor>("Color").Doc("Tint, default opaque white");
    t.Property<&SpriteRenderer::flipX, &SpriteRenderer::SetFlipX>("FlipX").Doc("Draw the sprite mirrored left to right");
}

} // namespace Engine
