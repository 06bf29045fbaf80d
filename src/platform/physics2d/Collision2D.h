// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

#include <array>

namespace Engine {

class Collider2D;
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
/// The event data is transient: do not keep it, or its pointers, past the hook.
class Collision2D {
public:
    /// At most this many points are reported per collider pair.
    static constexpr int kMaxContacts = 8;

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
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxContacts> contacts{};

    const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
    /// The incoming collider's object.
    SceneObject& gameObject() const;
};

} // namespace Engine
