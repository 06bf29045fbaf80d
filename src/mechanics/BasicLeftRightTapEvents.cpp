// SPDX-License-Identifier: MIT
#include "mechanics/BasicLeftRightTapEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Control {

void BasicLeftRightTapEvents::Describe(Engine::TypeBuilder<BasicLeftRightTapEvents>& t) {
    t.Event("OnTapLeft", &BasicLeftRightTapEvents::OnTapLeft).Doc("Invoked for a tap on the left half of the screen");
    t.Event("OnTapRight", &BasicLeftRightTapEvents::OnTapRight).Doc("Invoked for a tap on the right half of the screen");
    // Virtual calls: the hub raises its events, a listener forwards to the hub.
    t.Operation<&BasicLeftRightTapEvents::TapLeft>("TapLeft").Doc("A left tap: invokes OnTapLeft");
    t.Operation<&BasicLeftRightTapEvents::TapRight>("TapRight").Doc("A right tap: invokes OnTapRight");
}

} // namespace Events::Control
