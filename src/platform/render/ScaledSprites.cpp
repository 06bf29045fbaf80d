// SPDX-License-Identifier: MIT
#include "platform/render/ScaledSprites.h"

#include "platform/render/Sprite.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

// Builds and caches scaled textures of sprite rectangles, keyed by image address, rectangle and
// target size. Get finds or adds an entry, counts the frames that ask for it and calls Make once
// the count is high enough. Make reads the rectangle as ARGB, filters it with premultiplied
// colours and uploads the result. EndFrame ages the entries and drops stale ones, and Get's
// counting depends on it running between frames.
Uint32* Row(SDL_Surface* s, int y) {
    return static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(s->pixels) + y * s->pitch));
}

// The sprite's rectangle as ARGB8888 pixels of straight alpha, owned by the caller; null when they cannot be read.
SDL_Surface* RectPixels(const Sprite& sprite) {
    SDL_Surface* s = sprite.surface();
    const SpriteRect& r = sprite.rect();
    // Pixels smaller than a byte cannot be reached by the byte offset below, and a rectangle past
    // the image's edge would read foreign memory.
    if (s->format->BitsPerPixel < 8 || r.x < 0 || r.y < 0 || r.x + r.width > s->w || r.y + r.height > s->h) return nullptr;
    if (SDL_LockSurface(s) != 0) return nullptr;
    // A view of the rectangle in the image's own format, palette and colour key, converted without blending.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(s->pixels) + r.y * s->pitch + r.x * s->format->BytesPerPixel, r.width, r.height,
        s->format->BitsPerPixel, s->pitch, s->format->format);
    SDL_Surface* argb = nullptr;
    if (view) {
        if (s->format->palette) SDL_SetSurfacePalette(view, s->format->palette);
        Uint32 key = 0;
        if (SDL_GetColorKey(s, &key) == 0) SDL_SetColorKey(view, SDL_TRUE, key);
        // The conversion owns its pixels, so the view can be freed and the image unlocked while
        // the result lives on.
        argb = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(view);
    }
    SDL_UnlockSurface(s);
    return argb;
}

bool Opaque(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const Uint32* row = Row(argb, y);
        if (!std::all_of(row, row + argb->w, [](Uint32 p) { return (p >> 24) == 0xFF; })) return false;
    }
    return true;
}

// Back to straight alpha, which SDL's blending expects, after filtering premultiplied colours.
void Unpremultiply(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        Uint32* row = Row(argb, y);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 p = row[x], a = p >> 24;
            if (a == 0xFF || a == 0) continue;
            // Adding a / 2 rounds to the nearest value: alpha 128 with a stored 64 gives (16320 +
            // 64) / 128 = 128. The cap keeps a channel that exceeds its alpha from spilling into
            // the next one.
            auto channel = [&](int shift) { return std::min<Uint32>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

} // namespace

// Must run while the SDL renderer still exists, since the textures belong to it.
ScaledSprites::~ScaledSprites() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* ScaledSprites::Get(const Sprite& sprite, int width, int height, bool* opaque) {
    const SDL_Surface* surface = sprite.surface();
    if (!surface || width <= 0 || height <= 0) return nullptr;
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (width > 2 * outputWidth || height > 2 * outputHeight) return nullptr;

    const SpriteRect& r = sprite.rect();
    const Key key{reinterpret_cast<std::uintptr_t>(surface), r.x, r.y, r.width, r.height, width, height};
    auto it = entries_.find(key);
    // An image freed and another decoded at its address must not reuse the old copy.
    if (it != entries_.end() && it->second.pixels.lock() != sprite.pixels()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) it = entries_.emplace(key, Entry{sprite.pixels()}).first;
    Entry& entry = it->second;
    // Counts a frame once however many times the size is asked for: idle stays 0 until EndFrame
    // raises it, and frames is 0 only for a new entry. With a request in each frame, the third one
    // reaches Make.
    if (entry.idle > 0 || entry.frames == 0) ++entry.frames;
    entry.idle = 0;
    if (!entry.made && entry.frames >= kFramesBeforeCopy) Make(entry, sprite, width, height);
    if (opaque) *opaque = entry.opaque;
    return entry.texture;
}

void ScaledSprites::Make(Entry& entry, const Sprite& sprite, int width, int height) const {
    // Set before the attempt, so a failure at any step below is final for this entry.
    entry.made = true;
    SDL_Surface* source = RectPixels(sprite);
    SDL_Surface* scaled = source ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (scaled) {
        // Has to be read before the premultiplication changes the source; an opaque source skips
        // both alpha conversions and stays opaque when filtered.
        entry.opaque = Opaque(source);
        // Filtering straight alpha would pull the colour of transparent pixels (black, mostly) into the edges.
        if (!entry.opaque)
            SDL_PremultiplyAlpha(source->w, source->h, SDL_PIXELFORMAT_ARGB8888, source->pixels, source->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, source->pixels, source->pitch);
        if (SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0) {
            if (!entry.opaque) Unpremultiply(scaled);
            entry.texture = SDL_CreateTextureFromSurface(renderer_, scaled);
        }
    }
    if (scaled) SDL_FreeSurface(scaled);
    if (source) SDL_FreeSurface(source);
}

void ScaledSprites::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // The frame that used the entry already raises idle to 1, so it survives three unused
        // frames (idle 4) and goes at the end of the fourth (idle 5).
        if (++entry.idle <= kIdleFrames) {
            ++it;
            continue;
        }
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        it = entries_.erase(it);
    }
}

} // namespace Engine
