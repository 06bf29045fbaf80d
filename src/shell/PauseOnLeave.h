// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/ui/Button.h"

/// Presses targetButton (through its own checks) when the application is paused: the window loses focus or is
/// minimised, the app goes to the background. A level's pause button opens its pause dialog, so play does not run
/// on while nobody watches; a hidden button (the level is over) is left alone.
class PauseOnLeave : public Engine::Component {
public:
    Engine::Ref<Engine::Button> targetButton;

    void OnApplicationPause(bool paused) override;

    static void Describe(Engine::TypeBuilder<PauseOnLeave>& t);
};
