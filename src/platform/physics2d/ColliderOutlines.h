// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

#include <cstddef>
#include <vector>

namespace Engine {

class PhysicsWorld;

/// The world's colliders as outlines in world units, and the points where bodies touch: what debug drawing shows.
/// The buffers are kept between frames, so filling them again allocates nothing once they are large enough.
struct ColliderOutlines {
    struct Outline {
        /// The outline's points are points[first, first + count).
        size_t first = 0;
        size_t count = 0;
        /// Circles and polygons close; edges and chains do not.
        bool closed = true;
        bool trigger = false;
    };
    std::vector<Vector2> points;
    std::vector<Outline> outlines;
    /// The contact points of every touching pair.
    std::vector<Vector2> contacts;
};

/// Replaces out with the outline of every collider of world (a circle as 24 points) and its touching contacts.
void OutlineColliders(PhysicsWorld& world, ColliderOutlines& out);

} // namespace Engine
