// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"
#include "core/scene/ContentProblem.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// World-wide physics options; build settings fill them, PhysicsWorld::SetSettings applies them.
struct PhysicsSettings {
    /// Per layer, the layers it collides with, one bit each; default: every layer with every layer.
    std::array<uint32_t, 32> layerCollisionMasks = AllCollide();
    /// Whether ray casts report trigger colliders, default true.
    bool queriesHitTriggers = true;
    /// What each layer stands for, empty for an unnamed one; content names the layers its masks use.
    std::array<std::string, 32> layerNames{};

    /// Sets whether layers a and b (0 to 31) collide, in both directions.
    void SetLayerCollision(int a, int b, bool collide);
    /// Whether layers a and b (0 to 31) collide.
    bool GetLayerCollision(int a, int b) const;
    /// The layers a collider on this layer (0 to 31) collides with.
    uint32_t MaskFor(int layer) const;

    /// The layer of that name, or -1 when no layer has it.
    int NameToLayer(std::string_view name) const;

    /// Reads the "physics" part of the build settings: {"queriesHitTriggers": bool, "ignoreLayerCollisions":
    /// [[a, b], ...], "layerNames": {"8": "Bird", ...}}; an absent part keeps the defaults. Each problem is added to problems,
    /// placed in build.json.
    static PhysicsSettings FromBuildSettings(const Json& settings, std::vector<ContentProblem>& problems);

private:
    static std::array<uint32_t, 32> AllCollide() {
        std::array<uint32_t, 32> m{};
        m.fill(0xFFFFFFFFu);
        return m;
    }
};

} // namespace Engine
