// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// The answer of a ray cast; false when nothing was hit. Transient: do not keep its pointers past the frame.
struct RaycastHit2D {
    /// The collider hit, or null for no hit.
    Collider2D* collider = nullptr;
    /// The hit collider's body, null when it is static.
    Rigidbody2D* rigidbody = nullptr;
    /// World point of the hit, metres.
    Vector2 point;
    /// Unit surface normal at the hit.
    Vector2 normal;
    /// Metres from the ray's origin.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Engine
