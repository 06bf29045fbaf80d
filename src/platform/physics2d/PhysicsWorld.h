// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/math/Vector2.h"
#include "platform/physics2d/ContactTracker.h"
#include "platform/physics2d/LayerFilter.h"
#include "platform/physics2d/PhysicsSettings.h"
#include "platform/physics2d/RaycastHit2D.h"

#include <box2d/b2_world.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// The 2D world of the current runtime: owns the Box2D world and takes one step per fixed step. Before the step
/// it teleports bodies whose transforms code moved; after it, it writes awake bodies' poses back to their
/// transforms and runs the contact hooks. The application provides it; components find it on the current runtime
/// (`Service<PhysicsWorld>()`), and bodies and colliders of a runtime without one stay out of any simulation.
class PhysicsWorld : public RuntimeService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// Metres per second squared, default (0, -9.81).
    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    const PhysicsSettings& settings() const { return settings_; }
    /// Applies new settings; every collider's layer filter is refreshed.
    void SetSettings(const PhysicsSettings& s);
    /// Whether bodies may fall asleep when they come to rest, default true.
    void SetAllowSleeping(bool allow) { world_.SetAllowSleeping(allow); }
    /// Fixed steps taken so far.
    int64_t stepCount() const { return stepCount_; }

    /// One step of dt seconds: pose sync in, Box2D step, pose write-back, contact hooks.
    void Step(float dt);
    void OnFixedStep(float dt) override { Step(dt); }
    void OnComponentDestroyed(Component&) override { contacts_.NoteDestroyed(); }

    /// The first collider hit along a ray from origin (metres) in direction, within distance, on layerMask;
    /// triggers count as the settings say.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = 0xFFFFFFFFu) const;
    /// The first collider hit on the segment from to to, on layerMask, skipping colliders of ignore (may be null).
    RaycastHit2D Linecast(Vector2 from, Vector2 to, uint32_t layerMask, bool hitTriggers, const SceneObject* ignore) const;
    /// A collider on layerMask whose shape holds point (its edge included), as a hit at distance 0 there; triggers
    /// count as the settings say. Of several, the one Box2D's tree reports first.
    RaycastHit2D OverlapPoint(Vector2 point, uint32_t layerMask = 0xFFFFFFFFu) const;

    /// The Box2D world, for the physics module and benchmarks.
    b2World& box2d() { return world_; }

    // Registration, called by the components' hooks.
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    /// Rebuilds a registered collider's fixtures in place (its shape or material changed).
    void RebuildCollider(Collider2D& c);
    /// Takes a body in or out of the simulation; leaving ends its contacts first.
    void SetBodySimulated(Rigidbody2D& rb, bool simulated);
    /// Recomputes mass and inertia after the body's fixtures or mass changed.
    void ApplyMass(Rigidbody2D& rb);
    /// The body's MovePosition target is applied at the next step.
    void QueueMove(Rigidbody2D& rb);

private:
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);
    Rigidbody2D* ResolveBody(const Collider2D& c, const Rigidbody2D* leaving) const;
    void BuildFixtures(Collider2D& c, Rigidbody2D* rb);
    void DropFixtures(Collider2D& c);
    void AttachSubtree(Rigidbody2D& rb);
    void SyncIn(float dt);
    void SyncOut();
    void WriteBack(Rigidbody2D& rb);

    b2World world_;
    PhysicsSettings settings_;
    ContactTracker contacts_;
    LayerFilter filter_{settings_};
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> moving_;
    int64_t stepCount_ = 0;
};

} // namespace Engine
