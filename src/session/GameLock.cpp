// SPDX-License-Identifier: MIT
#include "session/GameLock.h"

#include "core/frame/DelayedCalls.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Tween.h"

namespace Management {

// Drives the engine's global time scale either in one step followed by an event, or through a
// tween that raises no event. Lock and UnLock write the scale before invoking their events, so
// listeners find it already changed. The delayed Lock is a call by name that ends up in the Lock
// without arguments. One handle holds the tween, which lets a newer change or the destruction stop
// it.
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
    // Without this, two tweens would write the same scale during their overlap and the older
    // target could win.
    tween.Kill();
    tween = Engine::Tween::To([] { return Engine::Time::timeScale(); }, [](float v) { Engine::Time::SetTimeScale(v); },
                              timeScale, smoothTime)
                .SetEase(Engine::Ease::OutSine);
}

void GameLock::OnDestroy() {
    // Killed first, because a tween still running would overwrite the 1 that UnLock sets. OnUnlock
    // is invoked here even when nothing was locked.
    tween.Kill();
    UnLock();
}

void GameLock::Describe(Engine::TypeBuilder<GameLock>& t) {
    t.Event("OnLock", &GameLock::OnLock).Doc("Invoked when Lock() sets the time scale to 0");
    t.Event("OnUnlock", &GameLock::OnUnlock).Doc("Invoked when UnLock() sets the time scale to 1");
    t.Property<&GameLock::TimeScale, &GameLock::SetTimeScale>("TimeScale").Doc("0 stops fixed steps, scaled waits, scaled tweens and delayed calls. Negative values read as 0");
    t.Property<&GameLock::SmoothTime, &GameLock::SetSmoothTime>("SmoothTime").Doc("Seconds a smooth change takes, default 1");
    // The zero-argument Lock comes first: delayed calls by name take the first operation of that name.
    t.Operation<static_cast<void (GameLock::*)()>(&GameLock::Lock)>("Lock").Doc("Calls Lock() once after delay seconds of scaled time; later calls do not cancel earlier ones");
    // The casts are needed because &GameLock::Lock alone names two overloads.
    t.Operation<static_cast<void (GameLock::*)(float)>(&GameLock::Lock)>("Lock").Doc("Calls Lock() once after delay seconds of scaled time; later calls do not cancel earlier ones");
    t.Operation<&GameLock::UnLock>("UnLock").Doc("Time scale 1, then OnUnlock");
    t.Operation<&GameLock::SetTimeScaleSmoothly>("SetTimeScaleSmoothly").Doc("Stops the running change without finishing it and drives the scale from where it is to timeScale over SmoothTime seconds with an out-sine ease");
}

} // namespace Management
