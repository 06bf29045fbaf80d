// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/CollisionEvent.h"
#include "events/TriggerEvent.h"

#include <string>
#include <vector>

namespace Events {

/// Relays the 2D trigger and collision contacts of its object as events, for other objects bearing one of
/// targetTags (any object when the list is empty).
class PhysicalEvents : public Engine::Component {
public:
    /// Tags of the other objects admitted, compared exactly; empty admits every object.
    std::vector<std::string> targetTags;
    TriggerEvent OnTriggerEnterEvent;
    TriggerEvent OnTriggerStayEvent;
    TriggerEvent OnTriggerExitEvent;
    CollisionEvent OnCollisionEnterEvent;
    CollisionEvent OnCollisionStayEvent;
    CollisionEvent OnCollisionExitEvent;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;
    void OnCollisionStay2D(Engine::Collision2D& collision) override;
    void OnCollisionExit2D(Engine::Collision2D& collision) override;

    static void Describe(Engine::TypeBuilder<PhysicalEvents>& t);

private:
    /// Whether the other side of a contact, the collider given, may raise the events.
    bool Admits(const Engine::Collider2D& other) const;
    void Relay(TriggerEvent& event, Engine::Collider2D& other);
    void Relay(CollisionEvent& event, Engine::Collision2D& collision);
};

} // namespace Events
