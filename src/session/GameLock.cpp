// SPDX-License-Identifier: MIT
#include "session/GameLock.h"

#include "core/frame/DelayedCalls.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Tween.h"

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
    tween.Kill();
    tween = Engine::Tween::To([] { return Engine::Time::timeScale(); }, [](float v) { Engine::Time::SetTimeScale(v); },
                              timeScale, smoothTime)
                .SetEase(Engine::Ease::OutSine);
}

void GameLock::OnDestroy() {
    tween.Kill();
    UnLock();
}

void GameLock::Describe(Engine::TypeBuilder<GameLock>& t) {
    t.Event("OnLock", &GameLock::OnLock);
    t.Event("OnUnlock", &GameLock::OnUnlock);
    t.Property<&GameLock::TimeScale, &GameLock::SetTimeScale>("TimeScale");
    t.Property<&GameLock::SmoothTime, &GameLock::SetSmoothTime>("SmoothTime");
    // The zero-argument Lock comes first: delayed calls by name take the first operation of that name.
    t.Operation<static_cast<void (GameLock::*)()>(&GameLock::Lock)>("Lock");
    t.Operation<static_cast<void (GameLock::*)(float)>(&GameLock::Lock)>("Lock");
    t.Operation<&GameLock::UnLock>("UnLock");
    t.Operation<&GameLock::SetTimeScaleSmoothly>("SetTimeScaleSmoothly");
}

} // namespace Management
