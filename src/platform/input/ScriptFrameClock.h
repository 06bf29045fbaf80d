// SPDX-License-Identifier: MIT
#pragma once

#include "core/time/Time.h"
#include "platform/input/InputScript.h"

#include <utility>
#include <vector>

namespace Engine {

/// A manual frame clock that follows an input script's "dt" actions: frame n (counted from 1, as the script counts)
/// advances by the time step of the last "dt" at or before n, or by the given default before the first one. With it
/// a headless run takes the very frame times a recorded window session took.
class ScriptFrameClock : public FrameClock {
public:
    ScriptFrameClock(const InputScript& script, double defaultDt);

    double NextFrame() override;

private:
    // (frame, dt) in frame order.
    std::vector<std::pair<int, double>> steps_;
    size_t next_ = 0;
    int frame_ = 0;
    double dt_;
};

} // namespace Engine
