// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "platform/input/KeyCode.h"

namespace Engine {

/// What the current runtime's InputSystem dispatched in this frame. Everything reads false (and the pointer
/// (0, 0)) without a runtime or an InputSystem.
class Input {
public:
    /// The key was pressed in this frame.
    static bool GetKeyDown(KeyCode key);
    /// The key was released in this frame: true from the frame's input step until the next frame begins.
    static bool GetKeyUp(KeyCode key);
    /// The key is held.
    static bool GetKey(KeyCode key);
    /// The pointer (mouse or touch; the only button is 0) went down in this frame.
    static bool GetMouseButtonDown(int button);
    /// The pointer went up in this frame.
    static bool GetMouseButtonUp(int button);
    /// The pointer is down.
    static bool GetMouseButton(int button);
    /// The pointer's last screen position in pixels (origin bottom-left, y up).
    static Vector2 mousePosition();
};

} // namespace Engine
