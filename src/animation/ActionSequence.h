// SPDX-License-Identifier: MIT
#pragma once

#include "animation/DelayedAction.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <cstdint>
#include <vector>

namespace Animations {

/// Plays its actions one after another, each after its own delay of scaled time, for a number of passes, with a
/// delay multiplier that changes from pass to pass. It steps by itself on timers, or only when Step is called;
/// a lock can drop steps that follow a step too closely.
class ActionSequence : public Engine::Component {
public:
    /// Start at the first frame, default true.
    bool stepOnStart = true;
    /// Schedule each next step by timer, default true; when false only Step calls advance.
    bool autoStep = true;
    /// Seconds after a step during which further steps are dropped; 0 or less (the default) never locks.
    float lockTime = 0;
    /// Extra seconds before the first step of a start (never before later passes), default 0.
    float startDelay = 0;
    /// The steps in order. An empty list runs nothing: every start and step finds the sequence finished.
    std::vector<DelayedAction> actions;
    /// Passes still to play: -1 (the default) without end, N > 0 for N passes, 0 for none; below -1 plays one.
    int32_t loops = -1;
    /// Factor by which the delay multiplier is multiplied at the end of every pass, default 1.
    float delayMultiplierPerLoop = 1;

    /// Factor applied to every scheduled delay, default 1.
    float DelayMultiplier() const { return delayMultiplier; }
    void SetDelayMultiplier(float m) { delayMultiplier = m; }
    /// The action the next Step runs.
    int32_t actionID() const { return actionID_; }
    /// True while the lock drops steps.
    bool lockStep() const { return lockStep_; }

    /// Sets loops, then starts: from the first action, unless loops is 0. Steps already scheduled stay.
    void Start(int loops);
    /// Runs the current action and moves on (scheduling the next step when autoStep); dropped while locked. Once
    /// the last pass has ended, each call runs the last action again.
    void Step();
    /// Lifts the lock; its timer calls it.
    void UnlockStep() { lockStep_ = false; }

    void Start() override;

    static void Describe(Engine::TypeBuilder<ActionSequence>& t);

private:
    void InvokeSteps();
    void LockStep();
    /// Schedules Step after the action's delay (plus extra seconds) times the multiplier.
    void ScheduleStep(size_t action, float extra = 0);
    bool HasAction(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < actions.size(); }

    int32_t actionID_ = 0;
    float delayMultiplier = 1;
    bool lockStep_ = false;
};

} // namespace Animations
