// SPDX-License-Identifier: MIT
#include "session/GameLock.h"

#include "core/DelayedCalls.h"
#include "core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Management {

float GameLock::TimeScale() const { return Engine::Time::timeScale(); }

void GameLock::SetTimeScale(float scale) { Engine::Time::SetTimeScale(scale); }

void GameLock::Lock(float delay) { Engine::Invoke(this, "Lock", delay); }

void GameLock::Lock() {
    SetTimeScale(0);
    OnLock.Invoke();
}

void GameLock::UnLock() {
    SetTimeScale(1);
    OnUnlock.Invoke();
}

void GameLock::SetTimeScaleSmoothly(float timeScale) {
    StopChange();
    StartChange(TimeScale(), timeScale, smoothTime);
}

void GameLock::OnDestroy() {
    StopChange();
    UnLock();
}

void GameLock::StartChange(float from, float to, float duration) {
    change_ = Engine::StartRoutine(this, Change(from, to, duration));
}

void GameLock::StopChange() {
    if (change_) Engine::StopRoutine(*change_);
    change_.reset();
}

Engine::TimedRoutine GameLock::Change(float from, float to, float duration) {
    double elapsed = 0;
    for (;;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
        const double t = duration > 0 ? std::min(1.0, elapsed / duration) : 1.0;
        const double eased = std::sin(t * std::numbers::pi / 2);
        SetTimeScale(static_cast<float>(from + (to - from) * eased));
        if (t >= 1) break;
    }
    change_.reset();
}

void GameLock::Describe(Engine::TypeBuilder<GameLock>& t) {
    t.Event("OnLock", &GameLock::OnLock);
    t.Event("OnUnlock", &GameLock::OnUnlock);
    t.Property("TimeScale", &GameLock::TimeScale, &GameLock::SetTimeScale);
    t.Property("SmoothTime", &GameLock::SmoothTime, &GameLock::SetSmoothTime);
    // The zero-argument Lock comes first: delayed calls by name take the first operation of that name.
    t.Operation("Lock", static_cast<void (GameLock::*)()>(&GameLock::Lock));
    t.Operation("Lock", static_cast<void (GameLock::*)(float)>(&GameLock::Lock));
    t.Operation("UnLock", &GameLock::UnLock);
    t.Operation("SetTimeScaleSmoothly", &GameLock::SetTimeScaleSmoothly);
}

} // namespace Management
