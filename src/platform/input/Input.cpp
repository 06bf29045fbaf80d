// SPDX-License-Identifier: MIT
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace Engine {

// Answers questions about keys and the pointer by looking up the InputSystem service on each call
// and passing the question on, so no input state is kept here and a missing service reads as false
// or as a default Vector2.
bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = Service<InputSystem>();
    return s && s->KeyDownThisFrame(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = Service<InputSystem>();
    return s && s->KeyUpThisFrame(key);
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = Service<InputSystem>();
    return s && s->KeyHeld(key);
}

// Only button 0 exists; another number reads false even while the pointer is down.
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = Service<InputSystem>();
    return button == 0 && s && s->PointerDownThisFrame();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = Service<InputSystem>();
    return button == 0 && s && s->PointerUpThisFrame();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = Service<InputSystem>();
    return button == 0 && s && s->PointerHeld();
}

Vector2 Input::mousePosition() {
    const InputSystem* s = Service<InputSystem>();
    return s ? s->pointerPosition() : Vector2{};
}

} // namespace Engine
