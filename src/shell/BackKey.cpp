// SPDX-License-Identifier: MIT
#include "shell/BackKey.h"

#include "core/registry/TypeBuilder.h"
#include "platform/input/Input.h"

// Keeps a chain of back key handlers: enabling one remembers the handler active before it and
// takes over, disabling it puts that one back, and Update ignores the key in a handler that is not
// active.
void BackKey::OnEnable() {
    previous = activeNow;
    activeNow = this;
}

void BackKey::OnDisable() { activeNow = previous; }

void BackKey::Update() {
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape) || activeNow.Get() != this) return;
    // The event's own listeners run before those of the button.
    OnBackClick.Invoke();
    if (Engine::Button* button = targetButton.Get()) button->onClick.Invoke();
}

void BackKey::Describe(Engine::TypeBuilder<BackKey>& t) {
    t.Field("targetButton", &BackKey::targetButton).Doc("A button whose click event the back key raises (its listeners run without the button's own checks)");
    t.Event("OnBackClick", &BackKey::OnBackClick).Doc("Invoked when the back key (Escape) is pressed");
}
