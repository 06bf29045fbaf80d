// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace Engine {

class AssetLoaders;

/// An image decoded from a file, with its size in pixels. Loaded once per path by the game's content library and
/// shared by every field and Resources::Load that names it.
class Sprite {
public:
    /// Takes ownership of surface.
    Sprite(SDL_Surface* surface, std::string path);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Reads an image file (PNG, at most PngHeader::kMaxSide pixels a side); null, with error, when it cannot.
    static std::shared_ptr<Sprite> Load(const std::string& file, std::string& error);
    /// Decodes the bytes of a PNG file read from path, as Load does.
    static std::shared_ptr<Sprite> Decode(std::string_view bytes, const std::string& path, std::string& error);
    /// Installs the ".png" loader, so scene data {"asset": "sprites/bird.png"} and resources make sprites.
    static void RegisterLoader(AssetLoaders& loaders);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    /// The pixels; owned by the sprite.
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
