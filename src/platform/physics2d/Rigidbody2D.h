// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector2.h"
#include "core/registry/ValueType.h"
#include "platform/physics2d/ContactReceivers.h"

#include <cstdint>
#include <string_view>
#include <utility>

class b2Body;

namespace Engine {

class PhysicsWorld;
template <class T>
class TypeBuilder;

/// How a body moves: Dynamic (forces, gravity, contacts), Kinematic (moved by velocity only, never pushed),
/// Static (never moves).
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
/// Force: newtons applied over the next step. Impulse: newton-seconds applied at once.
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, RigidbodyType2D> entries[] = {
        {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};
};

template <>
struct EnumNames<ForceMode2D> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, ForceMode2D> entries[] = {{"Force", ForceMode2D::Force},
                                                                          {"Impulse", ForceMode2D::Impulse}};
};

/// A body of the 2D world; its colliders are those on its object and descendants that have no nearer body.
/// The body exists while the component is live; it is a thin front end to PhysicsWorld.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D t);
    /// False takes the body out of the simulation where it is: its contacts exit and it makes no new ones.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool s);
    /// Multiplier of the world's gravity, default 1.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float g);
    /// Kilograms, default 1; the colliders' shapes only place the centre of mass and scale the inertia.
    float mass() const { return mass_; }
    void SetMass(float m);
    /// Linear damping per second, default 0.
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float d);
    /// Angular damping per second, default 0.05.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    /// Default false.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool f);

    /// Metres per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    /// Degrees per second, counter-clockwise positive; always 0 while rotation is frozen.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// World position of the body origin, metres.
    Vector2 position() const;
    /// World rotation about z, degrees.
    float rotation() const;
    bool IsAwake() const;
    void WakeUp();

    /// Force in newtons over the next step, or an impulse in newton-seconds; at the centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// As AddForce, with force given in the body's own axes.
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Newton-metres over the next step, or an angular impulse; counter-clockwise positive.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// The body arrives at this world position (metres) at the next step, moving there rather than teleporting.
    void MovePosition(Vector2 position);

    /// The Box2D body while live, else null. For the physics module only.
    b2Body* body() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Rigidbody2D>& t);

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;

    // World-side state, owned by PhysicsWorld while the body exists.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    int32_t index_ = -1;
    uint64_t seenVersion_ = 0;
    Vector3 seenLocalPosition_;
    Quaternion seenLocalRotation_;
    const Transform* seenParent_ = nullptr; // compared only, never followed
    bool wasAwake_ = true;
    bool hasMove_ = false;
    Vector2 moveTarget_;
    Vector2 savedVelocity_;
    Vector2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;
    ContactReceivers receivers_;
};

} // namespace Engine
