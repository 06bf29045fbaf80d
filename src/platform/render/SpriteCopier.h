// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"

struct SDL_FRect;
struct SDL_Renderer;

namespace Engine {

class ScaledSprites;
class Sprite;
class SpriteTextures;

/// Copies sprites upright (unrotated, unmirrored) over rectangles of a renderer's output, tinted. Opaque pixels
/// under a solid tint are copied without blending, as they cover what is behind them anyway. A renderer that draws
/// on the CPU copies whole pixels from a copy already scaled to the rectangle's size (ScaledSprites); others scale
/// as they draw, with the rectangle's fractions.
class SpriteCopier {
public:
    /// scaled is null on a renderer that scales in the GPU.
    SpriteCopier(SDL_Renderer* renderer, SpriteTextures& textures, ScaledSprites* scaled)
        : renderer_(renderer), textures_(textures), scaled_(scaled) {}

    /// Copies the sprite's rectangle over dst, in output pixels from the top-left.
    void Copy(const Sprite& sprite, const SDL_FRect& dst, Color tint);

    /// The textures of whole images, for sprites drawn turned or sheared.
    SpriteTextures& textures() { return textures_; }

private:
    SDL_Renderer* renderer_;
    SpriteTextures& textures_;
    ScaledSprites* scaled_;
};

} // namespace Engine
