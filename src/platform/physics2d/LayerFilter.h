// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/b2_world_callbacks.h>

namespace Engine {

struct PhysicsSettings;

/// Decides which collider pairs may touch from their objects' layers and the settings' collision matrix.
/// Box2D's own 16-bit categories cannot hold 32 layers, so the world uses this filter instead.
class LayerFilter : public b2ContactFilter {
public:
    /// settings must outlive the filter.
    explicit LayerFilter(const PhysicsSettings& settings) : settings_(&settings) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const PhysicsSettings* settings_;
};

} // namespace Engine
