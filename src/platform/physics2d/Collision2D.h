// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

#include <array>
#include <cstdint>

namespace Engine {

class Collider2D;
class ContactTracker;
class Rigidbody2D;
class SceneObject;

/// One point where two colliders touch, in world space (metres).
struct ContactPoint2D {
    Vector2 point;
    /// Unit surface normal, pointing from the incoming collider towards the receiving one.
    Vector2 normal;
    /// Signed distance between the surfaces at this point; negative while they overlap.
    float separation = 0;
};

/// What a collision hook receives. "Incoming" names the other side, "other" names the receiver's own side.
/// The record handed to a hook is transient: valid only during the hook. Its contact points are read from the
/// physics world on first access (contactCount, GetContact), so do not keep the record or its pointers past the
/// hook; a copy taken during the hook holds its points and stays readable.
class Collision2D {
public:
    /// At most this many points are reported per collider pair.
    static constexpr int kMaxContacts = 8;

    Collision2D() = default;
    /// Takes the points of other (reading them first if they were not yet), so the copy outlives the hook.
    Collision2D(const Collision2D& other);
    Collision2D& operator=(const Collision2D& other);

    /// The incoming collider.
    Collider2D* collider = nullptr;
    /// The incoming collider's body, null when it is static.
    Rigidbody2D* rigidbody = nullptr;
    /// The receiver's own collider.
    Collider2D* otherCollider = nullptr;
    /// The receiver's own body, null when it is static.
    Rigidbody2D* otherRigidbody = nullptr;
    /// Incoming body's velocity minus the own body's, metres per second; on enter, as it was before the impact.
    Vector2 relativeVelocity;

    /// Touching points between the two colliders, at most kMaxContacts.
    int contactCount() const;
    /// Point i, 0 <= i < contactCount().
    const ContactPoint2D& GetContact(int i) const;
    /// The incoming collider's object.
    SceneObject& gameObject() const;

private:
    friend class ContactTracker;
    // How much of the contact data has been read from the world so far.
    enum class Filled : uint8_t { None, Count, Points };

    void Require(Filled level) const;
    void CopyFrom(const Collision2D& other);

    mutable Filled filled_ = Filled::Points; // a record made by hand has no world to read from
    mutable int contactCount_ = 0;
    mutable std::array<ContactPoint2D, kMaxContacts> contacts_{};
};

} // namespace Engine
