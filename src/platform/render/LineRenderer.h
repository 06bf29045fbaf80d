// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "core/math/Vector3.h"
#include "platform/render/Renderer2D.h"

#include <vector>

namespace Engine {

/// Draws straight segments through points, in the object's own space (or the world's with useWorldSpace).
class LineRenderer : public Renderer2D {
public:
    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> p) { points_ = std::move(p); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Sets one point; an index out of range does nothing.
    void SetPosition(int index, Vector3 p);
    /// World units, default 0.1; not scaled by the object.
    float width() const { return width_; }
    void SetWidth(float w) { width_ = w; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    bool useWorldSpace() const { return useWorldSpace_; }

    void Draw(WorldCanvas& canvas) const override;

    static void Describe(TypeBuilder<LineRenderer>& t);

private:
    std::vector<Vector3> points_;
    float width_ = 0.1f;
    Color color_ = Color::White();
    bool loop_ = false;
    bool useWorldSpace_ = false;
    // The points as last drawn, in world units: each draw reuses its memory.
    mutable std::vector<Vector2> drawn_;
};

} // namespace Engine
