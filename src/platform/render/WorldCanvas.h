// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "core/math/Vector2.h"
#include "platform/render/Affine2D.h"

#include <span>

namespace Engine {

class Sprite;

/// What world renderers draw with, in world units; the camera being drawn maps them to its pixels.
class WorldCanvas {
public:
    virtual ~WorldCanvas() = default;
    /// A sprite placed by its pivot and pixels per unit, through the map world (local sprite units to world).
    virtual void DrawSprite(const Sprite& sprite, const Affine2D& world, Color tint, bool flipX = false,
                            bool flipY = false) = 0;
    /// A filled convex polygon; points in world units.
    virtual void FillPolygon(std::span<const Vector2> points, Color color) = 0;
    /// Straight segments through points (closed back to the first when closed), width in world units.
    virtual void DrawPolyline(std::span<const Vector2> points, bool closed, float width, Color color) = 0;
};

} // namespace Engine
