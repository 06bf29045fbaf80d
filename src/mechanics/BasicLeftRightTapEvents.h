// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Events::Control {

/// The two tap events and their entry points, shared by the scene's tap hub and the listeners that relay it.
class BasicLeftRightTapEvents : public Engine::Component {
public:
    /// Raised for a left tap.
    Engine::BoundEvent<> OnTapLeft;
    /// Raised for a right tap.
    Engine::BoundEvent<> OnTapRight;

    virtual void TapLeft() = 0;
    virtual void TapRight() = 0;

    static void Describe(Engine::TypeBuilder<BasicLeftRightTapEvents>& t);
};

} // namespace Events::Control
