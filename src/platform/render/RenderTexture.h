// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Material;

/// A frame's pixels in memory, row by row from the top, each 0xAARRGGBB.
class RenderTexture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<uint32_t>& pixels() { return pixels_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint32_t& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

/// Full-screen passes over frames.
class Graphics {
public:
    /// Draws source into destination (resized to match) through material's pass; a null material copies.
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr);
};

} // namespace Engine
