// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"

/// A key that opens and closes a dialog: released while the dialog is hidden, it clicks openButton; while the
/// dialog is shown, closeButton. Both clicks go through the buttons' own checks, so a hidden or disabled button
/// (the level is over) ignores the key.
class DialogKey : public Engine::Component {
public:
    /// The key, default P.
    Engine::KeyCode key = Engine::KeyCode::P;
    /// The dialog whose visibility picks the button.
    Engine::Ref<Engine::SceneObject> dialog;
    /// Clicked while the dialog is hidden.
    Engine::Ref<Engine::Button> openButton;
    /// Clicked while the dialog is shown.
    Engine::Ref<Engine::Button> closeButton;

    void Update() override;

    static void Describe(Engine::TypeBuilder<DialogKey>& t);
};
