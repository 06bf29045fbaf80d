// SPDX-License-Identifier: MIT
#include "shell/DialogKey.h"

#include "core/registry/TypeBuilder.h"
#include "platform/input/Input.h"

// Polls the key each frame and turns its release into one button click, chosen by whether the
// dialog is visible at that moment.
void DialogKey::Update() {
    if (!Engine::Input::GetKeyUp(key)) return;
    const Engine::SceneObject* shown = dialog.Get();
    // A dialog that is unset or gone counts as hidden, so the key then goes to openButton.
    Engine::Button* button = shown && shown->activeInHierarchy() ? closeButton.Get() : openButton.Get();
    if (button) button->Click();
}

void DialogKey::Describe(Engine::TypeBuilder<DialogKey>& t) {
    t.Field("key", &DialogKey::key).Doc("The key that clicks the open or the close button");
    t.Field("dialog", &DialogKey::dialog).Doc("The dialog whose visibility picks the button");
    t.Field("openButton", &DialogKey::openButton).Doc("Clicked while the dialog is hidden");
    t.Field("closeButton", &DialogKey::closeButton).Doc("Clicked while the dialog is shown");
}
