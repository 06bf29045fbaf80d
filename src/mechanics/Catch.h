// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {
class Collider2D;
class Collision2D;
} // namespace Engine

namespace Mechanics {

/// Grabs an object: takes its body out of the simulation for good (when caught through a collider or a collision),
/// optionally makes it a child of the catch point, and tweens its position and rotation onto that point. The end
/// values are taken at the catch; without a catchPoint a catch does nothing.
class Catch : public Engine::Component {
public:
    /// True: the caught transform becomes a child of catchPoint and moves in its local space.
    bool localCatch = false;
    /// Where caught objects go.
    Engine::Ref<Engine::Transform> catchPoint;
    /// Seconds of the position and rotation tweens.
    float duration = 0;
    /// Whether the position is tweened at all.
    bool position = false;
    /// Whether each coordinate is brought onto the catch point; the others keep their value.
    bool positionX = true;
    bool positionY = true;
    bool positionZ = true;
    /// Whether the rotation is tweened to the catch point's.
    bool rotation = false;

    void CatchTransform(Engine::Transform* trans);
    /// Takes the collider's body, if any, out of the simulation, then catches the collider's transform.
    void CatchCollider(Engine::Collider2D* collider);
    /// Takes the incoming body out of the simulation, then catches its transform.
    void CatchCollision(Engine::Collision2D* collision);

    static void Describe(Engine::TypeBuilder<Catch>& t);

private:
    Engine::Vector3 GenerateCatchPosition(const Engine::Transform& trans) const;
    Engine::Vector3 GenerateCatchLocalPosition(const Engine::Transform& trans) const;
};

} // namespace Mechanics
