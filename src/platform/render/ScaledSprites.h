// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Sprite;

/// Copies of sprites' rectangles already scaled, with linear filtering, to the whole-pixel sizes they are drawn at,
/// as textures of a renderer that draws on the CPU: SDL's software renderer blends a scaled copy pixel by pixel,
/// far slower than an unscaled one.
///
/// A copy is made once its size has been asked for in kFramesBeforeCopy frames: an image whose size changes every
/// frame or two (a tween) would pay for copies it draws once or twice, so SDL scales it as it is drawn until its
/// size holds. A size not asked for during kIdleFrames whole frames running is forgotten with its copy, so memory
/// stays bounded; the few frames' grace keeps the sizes that come and go among many particles from being made and
/// dropped over and over.
class ScaledSprites {
public:
    static constexpr int kIdleFrames = 4;
    static constexpr int kFramesBeforeCopy = 3;

    explicit ScaledSprites(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledSprites();
    ScaledSprites(const ScaledSprites&) = delete;
    ScaledSprites& operator=(const ScaledSprites&) = delete;

    /// The sprite's rectangle scaled to width x height pixels, owned by the cache; null when there is no copy (yet):
    /// the size has not been asked for in enough frames, the copy cannot be made, or it would be larger than twice
    /// the output on a side. opaque, when given, tells whether every pixel of the copy is fully opaque.
    SDL_Texture* Get(const Sprite& sprite, int width, int height, bool* opaque = nullptr);
    /// Ends a frame: forgets the sizes not asked for during the last kIdleFrames frames. The renderer calls it once
    /// a frame.
    void EndFrame();
    /// The sizes remembered, with or without a copy.
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::uintptr_t surface;
        int x, y, rectWidth, rectHeight;
        int width, height;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::weak_ptr<SDL_Surface> pixels;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        bool made = false; // tried: a null texture then could not be made, and is not tried again
        int frames = 0;    // frames it was asked for in
        int idle = 0;      // frames ended since it was last asked for
    };
    void Make(Entry& entry, const Sprite& sprite, int width, int height) const;

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
};

} // namespace Engine
