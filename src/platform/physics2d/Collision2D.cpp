// SPDX-License-Identifier: MIT
#include "platform/physics2d/Collision2D.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/ContactTracker.h"

namespace Engine {

// Contact data is loaded on demand: Require asks ContactTracker for the count or the points when
// the record holds less than requested. Copying loads the points first, so the copy does not need
// the physics world afterwards.
Collision2D::Collision2D(const Collision2D& other) { CopyFrom(other); }

Collision2D& Collision2D::operator=(const Collision2D& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

void Collision2D::CopyFrom(const Collision2D& other) {
    // This must precede the member copies, because the read fills the mutable count and points of
    // the source.
    other.Require(Filled::Points);
    collider = other.collider;
    rigidbody = other.rigidbody;
    otherCollider = other.otherCollider;
    otherRigidbody = other.otherRigidbody;
    relativeVelocity = other.relativeVelocity;
    filled_ = Filled::Points;
    contactCount_ = other.contactCount_;
    contacts_ = other.contacts_;
}

void Collision2D::Require(Filled level) const {
    // Relies on the enum order None, Count, Points: a record with its points loaded also satisfies
    // a request for the count.
    if (filled_ < level) ContactTracker::ReadContacts(*this, level == Filled::Points);
}

int Collision2D::contactCount() const {
    Require(Filled::Count);
    return contactCount_;
}

const ContactPoint2D& Collision2D::GetContact(int i) const {
    Require(Filled::Points);
    return contacts_[static_cast<size_t>(i)];
}

// Needs collider to be set; it is null in a default-constructed record.
SceneObject& Collision2D::gameObject() const { return collider->gameObject(); }

} // namespace Engine
