// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics2d/RaycastHit2D.h"

#include <cstdint>
#include <limits>

namespace Engine {

/// Queries and settings of the current runtime's 2D world.
class Physics2D {
public:
    /// Every layer.
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    /// The first collider along the ray from origin in direction (need not be unit length) within distance metres
    /// whose layer is in layerMask; triggers count as the settings say. A ray starting inside a shape does not
    /// hit that shape.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(), uint32_t layerMask = AllLayers);
    /// A collider on layerMask whose shape holds point, its edge included (a hit at distance 0 there); none when
    /// no shape does.
    static RaycastHit2D OverlapPoint(Vector2 point, uint32_t layerMask = AllLayers);
    /// Metres per second squared, default (0, -9.81).
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
};

} // namespace Engine
