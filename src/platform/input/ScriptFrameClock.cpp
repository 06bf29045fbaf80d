// SPDX-License-Identifier: MIT
#include "platform/input/ScriptFrameClock.h"

namespace Engine {

// Keeps only the script's dt actions, which NextFrame walks once with a forward cursor. With steps
// at frames 1 and 5, frames 1 to 4 return the first step's time.
ScriptFrameClock::ScriptFrameClock(const InputScript& script, double defaultDt) : dt_(defaultDt) {
    for (const InputAction& a : script.actions())
        if (a.kind == InputActionKind::Dt) steps_.emplace_back(a.frame, a.dt);
}

double ScriptFrameClock::NextFrame() {
    // Counting comes first so that the first call is already frame 1.
    ++frame_;
    while (next_ < steps_.size() && steps_[next_].first <= frame_) dt_ = steps_[next_++].second;
    return dt_;
}

} // namespace Engine
