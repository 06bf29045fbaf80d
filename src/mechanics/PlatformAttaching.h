// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {
class Collision2D;
}

/// Lets bodies ride a moving platform: scene data binds the two operations to the collision enter and exit events
/// of the platform's own contact relay, so the collision's incoming body is the one touching the platform.
/// Kinematic bodies are never re-parented.
class PlatformAttaching : public Engine::Component {
public:
    /// Makes the platform the parent of the incoming body's transform, keeping its world placement.
    void CollisionEnter2D(Engine::Collision2D* collision);
    /// Moves the incoming body's transform back to the scene root if the platform is still its parent.
    void CollisionExit2D(Engine::Collision2D* collision);

    static void Describe(Engine::TypeBuilder<PlatformAttaching>& t);
};
