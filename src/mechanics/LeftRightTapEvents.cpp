// SPDX-License-Identifier: MIT
#include "mechanics/LeftRightTapEvents.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/LeftRightTapManager.h"

namespace Events::Control {

// Passes taps through the scene's hub and back out as this component's own events. TapLeft and
// TapRight go to the hub, whose events call the two listener methods here, and those raise the
// local events unless their side is locked. Start makes the subscriptions and remembers the hub,
// so that OnDestroy can undo them on that same hub. If no hub exists at Start, the component stays
// unsubscribed, though its taps still reach a hub created later.
void LeftRightTapEvents::Start() {
    LeftRightTapManager* hub = LeftRightTapManager::current();
    if (!hub) return;
    hub->OnTapLeft.AddListener<&LeftRightTapEvents::OnTapLeftEvent>(this);
    hub->OnTapRight.AddListener<&LeftRightTapEvents::OnTapRightEvent>(this);
    hub_ = hub;
}

// A listener that goes before its hub takes its subscriptions along, so the hub's lists do not keep growing with
// the dead entries of listeners spawned and destroyed during play.
void LeftRightTapEvents::OnDestroy() {
    // Null when Start found no hub or the hub has gone first; either way there is nothing to
    // remove.
    if (LeftRightTapManager* hub = hub_.Get()) {
        hub->OnTapLeft.RemoveListener<&LeftRightTapEvents::OnTapLeftEvent>(this);
        hub->OnTapRight.RemoveListener<&LeftRightTapEvents::OnTapRightEvent>(this);
    }
}

void LeftRightTapEvents::TapLeft() {
    // The lock is not consulted here: a tap made on a locked listener still reaches the others
    // through the hub.
    if (LeftRightTapManager* hub = LeftRightTapManager::current()) hub->TapLeft();
}

void LeftRightTapEvents::TapRight() {
    if (LeftRightTapManager* hub = LeftRightTapManager::current()) hub->TapRight();
}

void LeftRightTapEvents::OnTapLeftEvent() {
    // Tested at each tap, so changing the lock needs no new subscription.
    if (!lockLeft) OnTapLeft.Invoke();
}

void LeftRightTapEvents::OnTapRightEvent() {
    if (!lockRight) OnTapRight.Invoke();
}

void LeftRightTapEvents::Describe(Engine::TypeBuilder<LeftRightTapEvents>& t) {
    t.Base<BasicLeftRightTapEvents>();
    t.Field("lockLeft", &LeftRightTapEvents::lockLeft).Doc("While true, hub left taps are not re-raised here; default false");
    t.Field("lockRight", &LeftRightTapEvents::lockRight).Doc("While true, hub right taps are not re-raised here; default false");
    t.Property<&LeftRightTapEvents::LockLeft, &LeftRightTapEvents::SetLockLeft>("LockLeft").Doc("While true, left taps are ignored");
    t.Property<&LeftRightTapEvents::LockRight, &LeftRightTapEvents::SetLockRight>("LockRight").Doc("While true, right taps are ignored");
    t.Operation<&LeftRightTapEvents::OnTapLeftEvent>("OnTapLeftEvent").Doc("The hub's left-tap listener: raises OnTapLeft unless the left side is locked");
    t.Operation<&LeftRightTapEvents::OnTapRightEvent>("OnTapRightEvent").Doc("The hub's right-tap listener: raises OnTapRight unless the right side is locked");
}

} // namespace Events::Control
