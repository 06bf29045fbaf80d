// SPDX-License-Identifier: MIT
#include "mechanics/BasicLeftRightTapEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Control {

void BasicLeftRightTapEvents::Describe(Engine::TypeBuilder<BasicLeftRightTapEvents>& t) {
    t.Event("OnTapLeft", &BasicLeftRightTapEvents::OnTapLeft);
    t.Event("OnTapRight", &BasicLeftRightTapEvents::OnTapRight);
    // Virtual calls: the hub raises its events, a listener forwards to the hub.
    t.Operation<&BasicLeftRightTapEvents::TapLeft>("TapLeft");
    t.Operation<&BasicLeftRightTapEvents::TapRight>("TapRight");
}

} // namespace Events::Control
