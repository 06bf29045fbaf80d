// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Sprite;

/// The textures of one renderer made from sprites' pixels, one per image: a sheet and all its frames share one.
/// A texture whose image went unused for a whole frame is dropped at its end.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture of the sprite's image, made on first use; null when it cannot be made. Owned by the cache.
    /// opaque, when given, tells whether every pixel of the image is fully opaque.
    SDL_Texture* Get(const Sprite& sprite, bool* opaque = nullptr);
    /// Drops the textures not asked for since the previous call; the renderer calls it once a frame.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<SDL_Surface> pixels;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        bool used = true;
    };
    SDL_Renderer* renderer_;
    std::map<const SDL_Surface*, Entry> entries_;
    // The image asked for last: a run of sprites from one atlas skips the map lookup.
    const SDL_Surface* lastSurface_ = nullptr;
    Entry* last_ = nullptr;
};

} // namespace Engine
