// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "platform/input/InputScript.h"

#include <cstddef>
#include <string>

namespace Engine {

class InputSystem;

/// Runs an input script's actions at the frame's input step, each at its frame (the first frame run after the
/// player is added is frame 1). Clicks and toggles go through the widget's own checks, key presses, taps and
/// pause notifications through the InputSystem, so they reach the game in the frame they run at. An action
/// whose object, component or operation is missing logs one error line and the run goes on.
class InputScriptPlayer : public RuntimeService {
public:
    /// Drives the runtime's InputSystem, which must have been provided.
    InputScriptPlayer(Runtime& runtime, InputScript script);

    /// Frames seen so far: the number of the frame being run once its input step has begun.
    int frame() const { return frame_; }
    /// Every action has run.
    bool finished() const { return next_ >= script_.actions().size(); }
    /// Actions that failed so far (each logged its error line).
    int failures() const { return failures_; }

    void OnInput() override;

private:
    void Run(const InputAction& a);
    void RunCall(const InputAction& a);
    void Fail(const InputAction& a, std::string_view message);

    Runtime& runtime_;
    InputSystem& input_;
    InputScript script_;
    size_t next_ = 0;
    int frame_ = 0;
    int failures_ = 0;
};

} // namespace Engine
