// SPDX-License-Identifier: MIT
#include "platform/render/SpriteTextures.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteImage.h"

#include <SDL.h>

namespace Engine {

// Keeps one texture per decoded surface and destroys it once idle. Get finds or makes an entry and
// marks it used; EndFrame destroys the unmarked ones and clears the other marks. The cache must be
// destroyed before its renderer, since SDL_DestroyRenderer frees the renderer's textures itself.
SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, bool* opaque) {
    const SDL_Surface* surface = sprite.surface();
    if (!surface) return nullptr;
    // last_ stays valid while other images are added, because std::map never moves its nodes.
    if (surface == lastSurface_ && last_) {
        last_->used = true;
        if (opaque) *opaque = last_->opaque;
        return last_->texture;
    }
    auto it = entries_.find(surface);
    // An image freed and another decoded at its address must not reuse the old texture.
    if (it != entries_.end() && it->second.pixels.lock() != sprite.pixels()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // A failed upload is stored as a null texture, so it is not tried again while the entry
        // lives.
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sprite.surface());
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = entries_.emplace(surface, Entry{sprite.pixels(), texture, sprite.image()->opaque(), true}).first;
    }
    it->second.used = true;
    if (opaque) *opaque = it->second.opaque;
    lastSurface_ = surface;
    last_ = &it->second;
    return it->second.texture;
}

void SpriteTextures::EndFrame() {
    // The shortcut lasts one frame: kept longer, last_ could point at an entry that a later sweep
    // erased.
    lastSurface_ = nullptr;
    last_ = nullptr;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        }
    }
}

} // namespace Engine
