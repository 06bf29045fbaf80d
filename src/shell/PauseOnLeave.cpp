// SPDX-License-Identifier: MIT
#include "shell/PauseOnLeave.h"

#include "core/registry/TypeBuilder.h"

// Clicks the button only on the way out: the call for a resume is ignored, and so is one to a
// component not live.
void PauseOnLeave::OnApplicationPause(bool paused) {
    if (!paused || !isLive()) return;
    if (Engine::Button* button = targetButton.Get()) button->Click();
}

void PauseOnLeave::Describe(Engine::TypeBuilder<PauseOnLeave>& t) {
    t.Field("targetButton", &PauseOnLeave::targetButton).Doc("The pause button clicked when the application is left");
}
