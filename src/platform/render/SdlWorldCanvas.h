// SPDX-License-Identifier: MIT
#pragma once

#include "platform/render/Affine2D.h"
#include "platform/render/WorldCanvas.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace Engine {

class SpriteCopier;

/// Draws world renderers onto an SDL renderer through one camera's map of world units to output pixels.
/// Sprites whose placement keeps right angles (any rotation, scale and mirroring) are plain texture copies, upright
/// ones through the SpriteCopier; sheared ones and shapes are triangles.
class SdlWorldCanvas : public WorldCanvas {
public:
    /// view maps world units to output pixels (origin top-left, y down).
    SdlWorldCanvas(SDL_Renderer* renderer, SpriteCopier& sprites, const Affine2D& view);
    // Both out of line: SDL_Vertex is complete only in the source file, and clang needs it where they are made.
    ~SdlWorldCanvas() override;

    void DrawSprite(const Sprite& sprite, const Affine2D& world, Color tint, bool flipX = false,
                    bool flipY = false) override;
    void FillPolygon(std::span<const Vector2> points, Color color) override;
    void DrawPolyline(std::span<const Vector2> points, bool closed, float width, Color color) override;

    /// Draws through another view from now on, keeping the memory of earlier draws.
    void SetView(const Affine2D& view) { view_ = view; }
    const Affine2D& view() const { return view_; }

    /// The map from a sprite's pixels (x right, y down from its rectangle's top-left corner) to world units.
    static Affine2D SpritePixelsToLocal(const Sprite& sprite, bool flipX, bool flipY);

private:
    SDL_Renderer* renderer_;
    SpriteCopier& sprites_;
    Affine2D view_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Vector2> offsets_;
};

} // namespace Engine
