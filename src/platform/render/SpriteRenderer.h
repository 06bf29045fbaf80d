// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "platform/render/Renderer2D.h"

#include <memory>

namespace Engine {

class Sprite;

/// Draws a sprite at its object's place in the world, tinted (multiplied) by color.
class SpriteRenderer : public Renderer2D {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    void Draw(WorldCanvas& canvas) const override;

    static void Describe(TypeBuilder<SpriteRenderer>& t);

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace Engine
