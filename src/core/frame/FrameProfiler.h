// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Times the phases of every frame the runtime runs and counts the frame's heap allocations, for a table of mean,
/// 99th percentile and worst per frame at the end of a run. The runtime marks where each phase begins; a phase
/// entered several times in a frame (the fixed steps) adds up.
class FrameProfiler {
public:
    enum class Phase { Input, Starts, FixedUpdates, Physics, Updates, Scheduling, Tweens, Render, DestroysAndLoads, EndOfFrame, Count };

    /// allocationCount reads the process's heap allocations so far; null leaves allocations out of the table.
    explicit FrameProfiler(uint64_t (*allocationCount)() = nullptr);

    /// Ends the phase running (if any) and starts this one.
    void Enter(Phase p);
    /// Ends the frame: its phases and allocations become one sample.
    void EndFrame();

    size_t frames() const { return frames_; }
    /// The table: one row a phase and one for the whole frame, times in microseconds, then allocations.
    std::string Table() const;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kPhases = static_cast<size_t>(Phase::Count);

    uint64_t (*allocationCount_)();
    // Per phase, its time in every frame so far, in nanoseconds; the current frame's running totals beside.
    std::array<std::vector<float>, kPhases> samples_;
    std::vector<float> frameSamples_;
    std::vector<float> allocationSamples_;
    std::array<Clock::duration, kPhases> current_{};
    Phase running_ = Phase::Count;
    Clock::time_point since_;
    Clock::time_point frameStart_;
    bool inFrame_ = false;
    uint64_t allocationsBefore_ = 0;
    size_t frames_ = 0;
};

} // namespace Engine
