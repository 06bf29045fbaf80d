// SPDX-License-Identifier: MIT
#include "events/PhysicalEvents.h"

#include "core/registry/TypeBuilder.h"

#include <algorithm>

namespace Events {

// Passes the physics contacts of one object on as events, filtered by the tag of the other side.
// Each engine callback hands its own event to the Relay overload for its argument type; Relay asks
// Admits, and a refused contact ends there. Nothing is remembered between callbacks, so tag and
// list are read afresh each time: a tag changed during a contact can let the enter through and
// hold back the exit.
bool PhysicalEvents::Admits(const Engine::Collider2D& other) const {
    if (targetTags.empty()) return true;
    // The tag is that of the object holding the collider, so a collider on a child object is
    // judged by the child's tag, not by its parent's.
    const std::string& tag = other.gameObject().tag();
    return std::find(targetTags.begin(), targetTags.end(), tag) != targetTags.end();
}

void PhysicalEvents::Relay(TriggerEvent& event, Engine::Collider2D& other) {
    if (Admits(other)) event.Invoke(&other);
}

// The incoming side's collider, never this object's own, decides.
void PhysicalEvents::Relay(CollisionEvent& event, Engine::Collision2D& collision) {
    // Without a collider there is no tag to test, so the contact is dropped even when targetTags
    // is empty.
    if (collision.collider && Admits(*collision.collider)) event.Invoke(&collision);
}

void PhysicalEvents::OnTriggerEnter2D(Engine::Collider2D& other) { Relay(OnTriggerEnterEvent, other); }
void PhysicalEvents::OnTriggerStay2D(Engine::Collider2D& other) { Relay(OnTriggerStayEvent, other); }
void PhysicalEvents::OnTriggerExit2D(Engine::Collider2D& other) { Relay(OnTriggerExitEvent, other); }
void PhysicalEvents::OnCollisionEnter2D(Engine::Collision2D& collision) { Relay(OnCollisionEnterEvent, collision); }
void PhysicalEvents::OnCollisionStay2D(Engine::Collision2D& collision) { Relay(OnCollisionStayEvent, collision); }
void PhysicalEvents::OnCollisionExit2D(Engine::Collision2D& collision) { Relay(OnCollisionExitEvent, collision); }

void PhysicalEvents::Describe(Engine::TypeBuilder<PhysicalEvents>& t) {
    t.Field("targetTags", &PhysicalEvents::targetTags).Doc("Tags of the other objects admitted, compared exactly; empty admits every object");
    t.Event("OnTriggerEnterEvent", &PhysicalEvents::OnTriggerEnterEvent).Doc("An admitted collider entered this trigger (the other collider)");
    t.Event("OnTriggerStayEvent", &PhysicalEvents::OnTriggerStayEvent).Doc("Each physics step an admitted collider stays in this trigger");
    t.Event("OnTriggerExitEvent", &PhysicalEvents::OnTriggerExitEvent).Doc("An admitted collider left this trigger");
    t.Event("OnCollisionEnterEvent", &PhysicalEvents::OnCollisionEnterEvent).Doc("An admitted body started touching this collider (the collision)");
    t.Event("OnCollisionStayEvent", &PhysicalEvents::OnCollisionStayEvent).Doc("Each physics step an admitted body keeps touching");
    t.Event("OnCollisionExitEvent", &PhysicalEvents::OnCollisionExitEvent).Doc("An admitted body stopped touching");
}

} // namespace Events
