// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/frame/FrameProfiler.h"

#include <chrono>
#include <sstream>

using namespace Engine;
using namespace Engine::Testing;

namespace {

uint64_t fakeAllocations = 0;
uint64_t FakeAllocationCount() { return fakeAllocations; }

// Allocates (as the fake counter sees it) only in the frames listed, and holds the CPU in Update for a while.
class Busy : public Component {
public:
    void Update() override {
        ++frame;
        if (frame == allocateInFrame) fakeAllocations += 10;
        const auto until = std::chrono::steady_clock::now() + spin;
        while (std::chrono::steady_clock::now() < until) {
        }
    }
    int frame = 0;
    int allocateInFrame = -1;
    std::chrono::microseconds spin{0};
};

// The mean, p99 and max of the table's row named name.
std::array<double, 3> Row(const std::string& table, const std::string& name) {
    std::istringstream lines(table);
    for (std::string l; std::getline(lines, l);) {
        if (l.compare(0, name.size(), name) != 0 || l.size() <= name.size() || l[name.size()] != ' ') continue;
        std::istringstream numbers(l.substr(name.size()));
        std::array<double, 3> v{};
        numbers >> v[0] >> v[1] >> v[2];
        return v;
    }
    ADD_FAILURE() << "no row " << name << " in\n" << table;
    return {};
}

TEST(FrameProfilerTest, AllocationsPerFrameGiveMeanNearestRankP99AndMax) {
    Runtime runtime;
    FrameProfiler profiler(&FakeAllocationCount);
    runtime.SetProfiler(&profiler);
    fakeAllocations = 0;
    runtime.CreateObject("busy").AddComponent<Busy>().allocateInFrame = 50;
    runtime.RunFrames(100);
    EXPECT_EQ(profiler.frames(), 100u);
    const auto a = Row(profiler.Table(), "allocations");
    EXPECT_DOUBLE_EQ(a[0], 0.1);
    // One frame in a hundred is above the 99th percentile.
    EXPECT_DOUBLE_EQ(a[1], 0);
    EXPECT_DOUBLE_EQ(a[2], 10);
}

TEST(FrameProfilerTest, TimeSpentInUpdatesIsTheUpdatesPhase) {
    Runtime runtime;
    FrameProfiler profiler;
    runtime.SetProfiler(&profiler);
    runtime.CreateObject("busy").AddComponent<Busy>().spin = std::chrono::milliseconds(3);
    runtime.RunFrames(3);
    runtime.SetProfiler(nullptr);
    runtime.RunFrames(2);
    EXPECT_EQ(profiler.frames(), 3u);
    const std::string table = profiler.Table();
    EXPECT_GE(Row(table, "updates")[0], 3000);
    EXPECT_GE(Row(table, "whole frame")[0], Row(table, "updates")[0]);
    // Without a counter the table has no allocations row.
    EXPECT_EQ(table.find("allocations"), std::string::npos);
}

} // namespace
