// SPDX-License-Identifier: MIT
#include "core/frame/FrameProfiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

// Splits each frame's wall time among its phases, keeps one sample per phase and frame, and prints
// mean, 99th percentile and worst. Enter closes the running slice and opens the next; EndFrame
// closes the last one and turns the running totals into samples; Table only reads them. The names
// here are indexed by Phase, so their order must follow the enum, and a missing one would leave a
// null pointer at the end.
constexpr std::array<const char*, static_cast<size_t>(FrameProfiler::Phase::Count)> kNames = {
    "input", "starts", "fixed updates", "physics and contacts", "updates", "delayed calls and routines", "tweens",
    "render", "destroys and loads", "end of frame"};

struct Summary {
    double mean = 0, p99 = 0, max = 0;
};

// Takes its own copy because nth_element reorders the samples. With no samples all three figures
// stay 0, which also keeps the rank below from wrapping under zero.
Summary Summarise(std::vector<float> v) {
    Summary s;
    if (v.empty()) return s;
    s.mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    // The nearest-rank percentile: the smallest sample at or above 99 % of all.
    const size_t rank = (v.size() * 99 + 99) / 100 - 1;
    // Only the element at rank has to be in its sorted place, so a full sort is not needed. For
    // 100 samples rank is 9999 / 100 - 1 = 98, the second largest; for 10 it is 1089 / 100 - 1 =
    // 9, the largest.
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(rank), v.end());
    s.p99 = v[rank];
    s.max = *std::max_element(v.begin(), v.end());
    return s;
}

} // namespace

FrameProfiler::FrameProfiler(uint64_t (*allocationCount)()) : allocationCount_(allocationCount) {}

void FrameProfiler::Enter(Phase p) {
    const auto now = Clock::now();
    if (!inFrame_) {
        inFrame_ = true;
        frameStart_ = now;
        // Only the first frame takes its baseline here. Later frames use the reading EndFrame
        // left, so allocations made between two frames count towards the second.
        if (allocationCount_ && frames_ == 0) allocationsBefore_ = allocationCount_();
    } else if (running_ != Phase::Count) {
        current_[static_cast<size_t>(running_)] += now - since_;
    }
    running_ = p;
    since_ = now;
}

void FrameProfiler::EndFrame() {
    if (!inFrame_) return;
    const auto now = Clock::now();
    if (running_ != Phase::Count) current_[static_cast<size_t>(running_)] += now - since_;
    // Read before the samples grow, so the profiler's own bookkeeping is not the frame's.
    const uint64_t allocations = allocationCount_ ? allocationCount_() : 0;
    const auto ns = [](Clock::duration d) { return static_cast<float>(std::chrono::duration<double, std::nano>(d).count()); };
    for (size_t i = 0; i < kPhases; ++i) {
        samples_[i].push_back(ns(current_[i]));
        current_[i] = {};
    }
    frameSamples_.push_back(ns(now - frameStart_));
    if (allocationCount_) {
        allocationSamples_.push_back(static_cast<float>(allocations - allocationsBefore_));
        // Read a second time, after the samples have grown, so that their growth is not charged to
        // the next frame either.
        allocationsBefore_ = allocationCount_();
    }
    running_ = Phase::Count;
    inFrame_ = false;
    ++frames_;
}

std::string FrameProfiler::Table() const {
    std::string out = fmt::format("profile of {} frames, per frame:\n{:<28}{:>12}{:>12}{:>12}\n", frames_, "phase (us)",
                                  "mean", "p99", "max");
    // Scale converts the stored unit to the printed one: times are kept in nanoseconds, so 2500
    // with 1e-3 prints as 2.5, while allocation counts use 1.
    const auto row = [&out](const char* name, const std::vector<float>& v, double scale) {
        const Summary s = Summarise(v);
        out += fmt::format("{:<28}{:>12.1f}{:>12.1f}{:>12.1f}\n", name, s.mean * scale, s.p99 * scale, s.max * scale);
    };
    for (size_t i = 0; i < kPhases; ++i) row(kNames[i], samples_[i], 1e-3);
    row("whole frame", frameSamples_, 1e-3);
    if (allocationCount_) row("allocations", allocationSamples_, 1);
    return out;
}

} // namespace Engine
