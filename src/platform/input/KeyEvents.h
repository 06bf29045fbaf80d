// SPDX-License-Identifier: MIT
#pragma once

#include "core/BoundEvent.h"
#include "core/Component.h"
#include "platform/input/KeyCode.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// Turns a key of the window's keyboard into a bound event, so scene data can give a control a key: the event is
/// invoked in the frame the key goes down, while the component is live.
class KeyEvents : public Component {
public:
    /// The key listened to; None listens to nothing.
    KeyCode key = KeyCode::None;
    /// Invoked when the key goes down.
    BoundEvent<> OnKeyDown;

    void Update() override;

    static void Describe(TypeBuilder<KeyEvents>& t);
};

} // namespace Engine
