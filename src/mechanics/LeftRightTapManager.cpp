// SPDX-License-Identifier: MIT
#include "mechanics/LeftRightTapManager.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Control {

// Makes itself the current hub and turns each tap call into one event; of several hubs, the last
// to run Awake is current.
void LeftRightTapManager::Awake() { current_ = this; }

void LeftRightTapManager::TapLeft() { OnTapLeft.Invoke(); }

void LeftRightTapManager::TapRight() { OnTapRight.Invoke(); }

void LeftRightTapManager::Describe(Engine::TypeBuilder<LeftRightTapManager>& t) { t.Base<BasicLeftRightTapEvents>(); }

} // namespace Events::Control
