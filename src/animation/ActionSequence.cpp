// SPDX-License-Identifier: MIT
#include "animation/ActionSequence.h"

#include "core/frame/DelayedCalls.h"
#include "core/registry/TypeBuilder.h"

#include <fmt/format.h>

namespace Animations {

// Runs a list of actions through named timers that call Step. Both Start overloads lead to
// InvokeSteps, which rewinds to the first action and schedules it; each Step then runs one action,
// advances the index and schedules the next. With autoStep off no timer is set, and outside calls
// to Step drive the same index. The pass count, the delay multiplier and the lock are shared state
// that Step changes as it goes.
void ActionSequence::Start() {
    if (stepOnStart) InvokeSteps();
}

void ActionSequence::Start(int newLoops) {
    loops = newLoops;
    InvokeSteps();
}

void ActionSequence::InvokeSteps() {
    // With no passes left to play, actionID_ keeps its value and nothing is scheduled.
    if (loops == 0) return;
    actionID_ = 0;
    if (autoStep && !actions.empty()) ScheduleStep(0, startDelay);
}

void ActionSequence::Step() {
    if (lockStep_) return;
    // A scene-data actionID outside the list has no action to run, like an empty list.
    if (!HasAction(actionID_)) return;
    // Locked before the action runs, so with a positive lockTime an action that itself calls Step
    // is dropped instead of nesting.
    LockStep();
    // Drops a Step still waiting on its timer, so a manual call ahead of time replaces the
    // scheduled one and does not add a second chain of steps.
    Engine::CancelInvoke(this, "Step");
    actions[static_cast<size_t>(actionID_)].OnAction.Invoke();
    if (static_cast<size_t>(actionID_) + 1 < actions.size()) {
        // Advanced before scheduling, because the wait belongs to the action about to run, not to
        // the one just finished.
        ++actionID_;
        if (autoStep) ScheduleStep(static_cast<size_t>(actionID_));
        return;
    }
    // Starting from 3, loops reads 3, 2 and 1 during the three passes. At 1 the rewind is skipped,
    // so the index stays on the last action; -1 is never decremented.
    if (loops == -1 || loops > 1) {
        if (loops > 1) --loops;
        actionID_ = 0;
        // The first action of the next pass waits with the multiplier of the pass that just ended.
        if (autoStep) ScheduleStep(0);
    }
    // Compounds pass by pass: from 1 with a factor of 0.5, the value becomes 0.5, then 0.25.
    delayMultiplier *= delayMultiplierPerLoop;
}

void ActionSequence::LockStep() {
    if (lockTime <= 0) return;
    lockStep_ = true;
    // The timer finds its target by text, so this name must match the operation registered in
    // Describe; the same holds for "Step".
    Engine::Invoke(this, "UnlockStep", lockTime);
}

void ActionSequence::ScheduleStep(size_t action, float extra) {
    // The multiplier scales the extra time too: startDelay 1, delay 2 and multiplier 0.5 wait 1.5
    // seconds.
    Engine::Invoke(this, "Step", (extra + actions[action].delay) * delayMultiplier);
}

void ActionSequence::Describe(Engine::TypeBuilder<ActionSequence>& t) {
    t.Field("stepOnStart", &ActionSequence::stepOnStart).Doc("Start at the first frame, default true");
    t.Field("autoStep", &ActionSequence::autoStep).Doc("Schedule each next step by timer, default true; when false only Step calls advance");
    t.Field("lockTime", &ActionSequence::lockTime).Doc("Seconds after a step during which further steps are dropped; 0 or less (the default) never locks");
    t.Field("startDelay", &ActionSequence::startDelay).Doc("Extra seconds before the first step of a start (never before later passes), default 0");
    t.Field("actions", &ActionSequence::actions).Doc("The steps in order. An empty list runs nothing: every start and step finds the sequence finished");
    t.Field("actionID", &ActionSequence::actionID_).Doc("The action the next Step runs");
    t.Field("loops", &ActionSequence::loops).Doc("Passes still to play: -1 (the default) without end, N > 0 for N passes, 0 for none; below -1 plays one");
    t.Field("delayMultiplier", &ActionSequence::delayMultiplier).Doc("Factor applied to every scheduled delay, default 1");
    t.Field("delayMultiplierPerLoop", &ActionSequence::delayMultiplierPerLoop).Doc("Factor by which the delay multiplier is multiplied at the end of every pass, default 1");
    t.Property<&ActionSequence::DelayMultiplier, &ActionSequence::SetDelayMultiplier>("DelayMultiplier").Doc("Factor applied to every scheduled delay, default 1");
    t.Property("lockStep", &ActionSequence::lockStep).Doc("True while the lock drops steps");
    // The cast picks the overload with a pass count; the frame callback Start() is not registered.
    t.Operation<static_cast<void (ActionSequence::*)(int)>(&ActionSequence::Start)>("Start").Doc("Sets loops, then starts: from the first action, unless loops is 0. Steps already scheduled stay");
    t.Operation<&ActionSequence::Step>("Step").Doc("Runs the current action and moves on (scheduling the next step when autoStep); dropped while locked");
    t.Operation<&ActionSequence::UnlockStep>("UnlockStep").Doc("Lifts the lock; its timer calls it");
    t.CheckConfiguration([](const ActionSequence& s, std::vector<Engine::ContentProblem>& faults) {
        if (s.actions.empty()) faults.push_back({"", "/actions", "an action sequence needs at least one action"});
        else if (!s.HasAction(s.actionID_))
            faults.push_back({"", "/actionID", fmt::format("actionID {} is outside the {} actions", s.actionID_, s.actions.size())});
    });
}

} // namespace Animations
