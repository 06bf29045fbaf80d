// SPDX-License-Identifier: MIT
#pragma once

union SDL_Event;

namespace Engine {

class InputSystem;
class Runtime;
class SdlRenderer;

/// Turns a window's SDL events into the runtime's input, before each frame: mouse buttons and touches become
/// pointer presses and releases at screen points (through the window's letterbox, y up), keys become key presses
/// and releases (Escape, also the device's back button, is the back key), the Left and Right arrows (and A and D)
/// tap the left and right half of the screen, P pauses and resumes, going to the background, minimising or losing
/// focus and coming back become pause and resume, and closing the window quits.
class SdlEventPump {
public:
    /// All three outlive the pump.
    SdlEventPump(Runtime& runtime, InputSystem& input, const SdlRenderer& window)
        : runtime_(runtime), input_(input), window_(window) {}

    /// Handles every pending event; of the pauses and resumes among them only the last state counts.
    void Poll();
    /// Handles one event; others than those above are ignored.
    void Handle(const SDL_Event& e);

private:
    void Pause(bool paused);

    Runtime& runtime_;
    InputSystem& input_;
    const SdlRenderer& window_;
    bool paused_ = false;
    // Within a Poll: the pause state its events ask for so far.
    bool settling_ = false;
    bool wanted_ = false;
};

} // namespace Engine
