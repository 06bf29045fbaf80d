// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// World-wide physics options; build settings fill them, PhysicsWorld::SetSettings applies them.
struct PhysicsSettings {
    /// Per layer, the layers it collides with, one bit each; default: every layer with every layer.
    std::array<uint32_t, 32> layerCollisionMasks = AllCollide();
    /// Whether ray casts report trigger colliders, default true.
    bool queriesHitTriggers = true;

    /// Sets whether layers a and b (0 to 31) collide, in both directions.
    void SetLayerCollision(int a, int b, bool collide);
    /// Whether layers a and b (0 to 31) collide.
    bool GetLayerCollision(int a, int b) const;
    /// The layers a collider on this layer (0 to 31) collides with.
    uint32_t MaskFor(int layer) const;

private:
    static std::array<uint32_t, 32> AllCollide() {
        std::array<uint32_t, 32> m{};
        m.fill(0xFFFFFFFFu);
        return m;
    }
};

} // namespace Engine
