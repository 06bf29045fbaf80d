// SPDX-License-Identifier: MIT
#pragma once

#include "core/time/DateTime.h"

#include <chrono>
#include <cstdint>

namespace Engine {

/// The source of each frame's real duration.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    /// Real seconds since the previous frame.
    virtual double NextFrame() = 0;
};

/// Advances exactly dt per frame (default 1/60 s): headless runs and tests are reproducible.
class ManualFrameClock : public FrameClock {
public:
    explicit ManualFrameClock(double dt = 1.0 / 60.0) : dt_(dt) {}
    double NextFrame() override { return dt_; }
    void SetDelta(double dt) { dt_ = dt; }

private:
    double dt_;
};

/// Measures wall time between frames with a monotonic clock.
class RealFrameClock : public FrameClock {
public:
    double NextFrame() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool first_ = true;
};

/// Frame timing as the game sees it. Values are those of the current frame of the current runtime.
class Time {
public:
    /// Real frame time x timeScale; inside FixedUpdate and physics steps, fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    /// 0 stops fixed steps, scaled waits, scaled tweens and delayed calls. Negative values read as 0.
    static void SetTimeScale(float scale);
    /// Scaled seconds since start.
    static double time();
    /// Real seconds since start.
    static double realtimeSinceStartup();
    static double unscaledTime() { return realtimeSinceStartup(); }
    /// The fixed step, 0.02 s.
    static float fixedDeltaTime();
    static int64_t frameCount();
    /// The local date-time.
    static DateTime Now();
};

/// The state behind Time, owned by the runtime.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double realtime = 0;
    float fixedDeltaTime = 0.02f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace Engine
