// SPDX-License-Identifier: MIT
#include "platform/render/SpriteCopier.h"

#include "platform/render/ScaledSprites.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void Prepare(SDL_Texture* texture, Color tint, bool opaque) {
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_SetTextureBlendMode(texture, opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

} // namespace

void SpriteCopier::Copy(const Sprite& sprite, const SDL_FRect& dst, Color tint) {
    bool opaque = false;
    SDL_Texture* texture = textures_.Get(sprite, &opaque);
    if (!texture) return;
    const SpriteRect& r = sprite.rect();
    SDL_Rect src{r.x, r.y, r.width, r.height};
    if (!scaled_) {
        Prepare(texture, tint, opaque);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    // The software renderer truncates a rectangle to whole pixels and scales whenever that size differs from the
    // source's. The size is rounded apart from the position, so a sprite moving by fractions of a pixel keeps its
    // copy; the centre stays where it was.
    const int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
    const SDL_Rect out{int(std::lround(dst.x + (dst.w - float(w)) / 2)), int(std::lround(dst.y + (dst.h - float(h)) / 2)), w, h};
    if (out.w <= 0 || out.h <= 0) return;
    if (out.w != r.width || out.h != r.height) {
        bool copyOpaque = false;
        if (SDL_Texture* copy = scaled_->Get(sprite, out.w, out.h, &copyOpaque)) {
            texture = copy;
            opaque = copyOpaque;
            src = {0, 0, out.w, out.h};
        }
    }
    Prepare(texture, tint, opaque);
    SDL_RenderCopy(renderer_, texture, &src, &out);
}

} // namespace Engine
