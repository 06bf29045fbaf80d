// SPDX-License-Identifier: MIT
#include "platform/render/SpriteTextures.h"

#include "platform/render/Sprite.h"

#include <SDL.h>

namespace Engine {

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

namespace {
// Whether no pixel of the image lets anything behind it show.
bool Opaque(SDL_Surface* s) {
    if (!s->format->Amask && !SDL_ISPIXELFORMAT_INDEXED(s->format->format)) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch));
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(argb);
    return opaque;
}
} // namespace

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, bool* opaque) {
    const SDL_Surface* surface = sprite.surface();
    if (!surface) return nullptr;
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
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sprite.surface());
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = entries_.emplace(surface, Entry{sprite.pixels(), texture, Opaque(sprite.surface()), true}).first;
    }
    it->second.used = true;
    if (opaque) *opaque = it->second.opaque;
    lastSurface_ = surface;
    last_ = &it->second;
    return it->second.texture;
}

void SpriteTextures::EndFrame() {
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
