// SPDX-License-Identifier: MIT
#include "events/PhysicalEvents.h"

#include "core/registry/TypeBuilder.h"

#include <algorithm>

namespace Events {

// Passes 2D physics callbacks on to bindable events, filtered by the other object's tag. Each
// callback picks its event and hands it to a Relay overload, which asks Admits and invokes the
// event only on a yes. The filter reads targetTags on each contact, so a change to the list
// applies from the next callback.
bool PhysicalEvents::Admits(const Engine::Collider2D& other) const {
    if (targetTags.empty()) return true;
    const std::string& tag = other.gameObject().tag();
    // One matching entry is enough, and a duplicate in the list changes nothing.
    return std::find(targetTags.begin(), targetTags.end(), tag) != targetTags.end();
}

void PhysicalEvents::Relay(TriggerEvent& event, Engine::Collider2D& other) {
    // The event carries a pointer to the engine's own collider, not a copy.
    if (Admits(other)) event.Invoke(&other);
}

// The incoming side's collider, never this object's own, decides.
void PhysicalEvents::Relay(CollisionEvent& event, Engine::Collision2D& collision) {
    // The null test must come first, since Admits takes a reference; a collision without a
    // collider is dropped even when the tag list is empty.
    if (collision.collider && Admits(*collision.collider)) event.Invoke(&collision);
}

void PhysicalEvents::OnTriggerEnter2D(Engine::Collider2D& other) { Relay(OnTriggerEnterEvent, other); }
void PhysicalEvents::OnTriggerStay2D(Engine::Collider2D& other) { Relay(OnTriggerStayEvent, other); }
void PhysicalEvents::OnTriggerExit2D(Engine::Collider2D& other) { Relay(OnTriggerExitEvent, other); }
void PhysicalEvents::OnCollisionEnter2D(Engine::Collision2D& collision) { Relay(OnCollisionEnterEvent, collision); }
void PhysicalEvents::OnCollisionStay2D(Engine::Collision2D& collision) { Relay(OnCollisionStayEvent, collision); }
void PhysicalEvents::OnCollisionExit2D(Engine::Collision2D& collision) { Relay(OnCollisionExitEvent, collision); }

void PhysicalEvents::Describe(Engine::TypeBuilder<PhysicalEvents>& t) {
    t.Field("targetTags", &PhysicalEvents::targetTags);
    t.Event("OnTriggerEnterEvent", &PhysicalEvents::OnTriggerEnterEvent);
    t.Event("OnTriggerStayEvent", &PhysicalEvents::OnTriggerStayEvent);
    t.Event("OnTriggerExitEvent", &PhysicalEvents::OnTriggerExitEvent);
    t.Event("OnCollisionEnterEvent", &PhysicalEvents::OnCollisionEnterEvent);
    t.Event("OnCollisionStayEvent", &PhysicalEvents::OnCollisionStayEvent);
    t.Event("OnCollisionExitEvent", &PhysicalEvents::OnCollisionExitEvent);
}

} // namespace Events
