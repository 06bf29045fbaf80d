// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "core/scene/ContentProblem.h"
#include "core/time/Time.h"
#include "platform/input/KeyCode.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Writes a session as an input script that replays it exactly: every input the InputSystem dispatched, at the
/// frame it was dispatched in (press, release, keydown, keyup, pause, resume), each frame's time step where it
/// changes (dt), and the last frame run (quit). The recorder's frame numbers are its clock's: frame 1 is the first
/// frame the clock timed, as an input script counts.
class InputRecorder {
public:
    /// header lines are written first, each as a comment.
    explicit InputRecorder(std::vector<std::string> header = {});

    /// A frame clock that hands out what inner measures and records it; the recorder must outlive it.
    std::unique_ptr<FrameClock> Wrap(std::unique_ptr<FrameClock> inner);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void PointerDown(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    void Pause(bool paused);

    /// The frame being run: the number of frames timed so far.
    int frame() const { return frame_; }
    /// The script so far, ending with "quit" at the last frame run when finished.
    std::string Text(bool finished) const;
    /// Writes Text(true) to path; false, with a problem naming path, when the file cannot be written.
    bool Save(const std::string& path, std::vector<ContentProblem>& problems) const;

private:
    class Clock;
    void Time(double dt);
    void Line(const std::string& action);

    std::vector<std::string> header_;
    std::vector<std::string> lines_;
    int frame_ = 0;
    double lastDt_ = 0;
};

} // namespace Engine
