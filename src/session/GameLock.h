// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/tween/TweenHandle.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Management {

/// Freezes and restores the global time scale, at once, after a delay or smoothly; the only writer of the time
/// scale. Its destruction sets the scale back to 1.
class GameLock : public Engine::Component {
public:
    /// Invoked when Lock() sets the time scale to 0.
    Engine::BoundEvent<> OnLock;
    /// Invoked when UnLock() sets the time scale to 1.
    Engine::BoundEvent<> OnUnlock;

    float TimeScale() const;
    void SetTimeScale(float scale);
    /// Seconds a smooth change takes, default 1.
    float SmoothTime() const { return smoothTime; }
    void SetSmoothTime(float seconds) { smoothTime = seconds; }

    /// Calls Lock() once after delay seconds of scaled time; later calls do not cancel earlier ones.
    void Lock(float delay);
    /// Time scale 0, then OnLock.
    void Lock();
    /// Time scale 1, then OnUnlock.
    void UnLock();
    /// Stops the running change without finishing it and drives the scale from where it is to timeScale over
    /// SmoothTime seconds with an out-sine ease. Lock and UnLock do not stop it.
    void SetTimeScaleSmoothly(float timeScale);
    /// Whether a smooth change is running.
    bool IsChanging() const { return tween.IsActive(); }

    /// Kills the running change without completing it, then UnLock().
    void OnDestroy() override;

    static void Describe(Engine::TypeBuilder<GameLock>& t);

private:
    float smoothTime = 1;
    /// The smooth change started last; a tween with the facility's defaults apart from its ease.
    Engine::TweenHandle tween;
};

} // namespace Management
