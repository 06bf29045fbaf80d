// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/scene/ContentProblem.h"
#include "platform/physics2d/ContactReceivers.h"

#include <cstdint>
#include <string>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace Engine {

class PhysicsWorld;
class Rigidbody2D;
template <class T>
class TypeBuilder;

/// Base of the 2D colliders: the shape's offset, trigger flag and surface. Its body is the nearest live
/// Rigidbody2D on its object or an ancestor; without one it is static. Fixtures exist while the component is live.
class Collider2D : public Component {
public:
    /// Shape offset in the object's own axes, metres before scale; default (0, 0).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o);
    /// A trigger reports overlaps (OnTrigger hooks) and does not push; default false.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool t);
    /// Default 0.4; a pair uses the square root of the product.
    float friction() const { return friction_; }
    void SetFriction(float f);
    /// Restitution 0 to 1, default 0; a pair uses the larger.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    /// The body this collider moves with, or null when it is static (or not live).
    Rigidbody2D* attachedRigidbody() const { return attached_.Get(); }
    /// Whether the collider has fixtures in the world now.
    bool HasShapes() const { return !fixtures_.empty(); }

    /// How far the shape reaches from its object's position in the object's own axes, before scale (metres); a
    /// value that is not finite means the shape cannot be built.
    virtual double Reach() const = 0;
    /// Whether the shape can be simulated where its object stands; false, with a fault saying why (beyond the
    /// physics extent limit, or not finite), when it cannot.
    bool CheckExtent(std::vector<ContentProblem>& faults) const;

    /// The collider a Box2D fixture belongs to (null for none). For the physics module only.
    static Collider2D* FromFixture(b2Fixture* f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Collider2D>& t);

    /// Maps points of the collider's own space (offset applied, before scale) into its body's space.
    struct Frame {
        /// Point in collider space to body space, metres.
        Vector2 (*map)(const Frame&, Vector2) = nullptr;
        const Transform* collider = nullptr;
        Vector2 scale{1, 1};
        Vector2 bodyPosition;
        float bodyCos = 1;
        float bodySin = 0;
        Vector2 Map(Vector2 p) const { return map(*this, p); }
        /// Whether body space is collider space scaled (the collider is on its body's object or static).
        bool IsScaleOnly() const { return collider && !isHierarchy; }
        bool isHierarchy = false;
        /// Radii scale by the larger axis of the object's scale.
        float RadiusScale() const;
    };

protected:
    /// Rebuilds the fixtures after a shape parameter changed, when the collider is in the world.
    void Rebuild();
    /// Adds this collider's shapes to body through AddFixture.
    virtual void AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) = 0;
    void AddFixture(b2Body& body, const b2FixtureDef& def, const b2Shape& shape);

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class LayerFilter;

    Vector2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    bool refusedShape_ = false;

    // World-side state, owned by PhysicsWorld while registered.
    PhysicsWorld* world_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr; // the static body of a collider without a Rigidbody2D
    Ref<Rigidbody2D> attached_;
    Rigidbody2D* attachedBody_ = nullptr; // attached_ unchecked, for the contact dispatch
    int32_t index_ = -1;
    int layer_ = 0;
    uint64_t seenVersion_ = 0;
    Vector3 seenScale_;
    ContactReceivers receivers_;
    bool wantsContacts_ = false;
};

} // namespace Engine
