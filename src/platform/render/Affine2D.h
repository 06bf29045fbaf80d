// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

#include <cmath>

namespace Engine {

class Transform;

/// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty). Composes a parent chain's placement into one map.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This map after other: (this * other).Apply(p) == Apply(other.Apply(p)).
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty};
    }
    /// True when the map mirrors (a negative determinant).
    constexpr bool mirrored() const { return a * d - b * c < 0; }

    /// Translation, then rotation by degrees counter-clockwise, then scale, applied to a point as scale first.
    static Affine2D FromTRS(Vector2 position, float degrees, Vector2 scale) {
        const float r = degrees * 3.14159265358979f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    /// The object's local-to-world map in the xy plane, through its whole parent chain.
    static Affine2D FromTransform(const Transform& t);
};

} // namespace Engine
