// SPDX-License-Identifier: MIT
#include "animation/ActionSequence.h"

#include "core/frame/DelayedCalls.h"
#include "core/registry/TypeBuilder.h"

#include <fmt/format.h>

namespace Animations {

void ActionSequence::Start() {
    if (stepOnStart) InvokeSteps();
}

void ActionSequence::Start(int newLoops) {
    loops = newLoops;
    InvokeSteps();
}

void ActionSequence::InvokeSteps() {
    if (loops == 0) return;
    actionID_ = 0;
    if (autoStep && !actions.empty()) ScheduleStep(0, startDelay);
}

void ActionSequence::Step() {
    if (lockStep_) return;
    // A scene-data actionID outside the list has no action to run, like an empty list.
    if (!HasAction(actionID_)) return;
    LockStep();
    Engine::CancelInvoke(this, "Step");
    actions[static_cast<size_t>(actionID_)].OnAction.Invoke();
    if (static_cast<size_t>(actionID_) + 1 < actions.size()) {
        ++actionID_;
        if (autoStep) ScheduleStep(static_cast<size_t>(actionID_));
        return;
    }
    if (loops == -1 || loops > 1) {
        if (loops > 1) --loops;
        actionID_ = 0;
        // The first action of the next pass waits with the multiplier of the pass that just ended.
        if (autoStep) ScheduleStep(0);
    }
    delayMultiplier *= delayMultiplierPerLoop;
}

void ActionSequence::LockStep() {
    if (lockTime <= 0) return;
    lockStep_ = true;
    Engine::Invoke(this, "UnlockStep", lockTime);
}

void ActionSequence::ScheduleStep(size_t action, float extra) {
    Engine::Invoke(this, "Step", (extra + actions[action].delay) * delayMultiplier);
}

void ActionSequence::Describe(Engine::TypeBuilder<ActionSequence>& t) {
    t.Field("stepOnStart", &ActionSequence::stepOnStart);
    t.Field("autoStep", &ActionSequence::autoStep);
    t.Field("lockTime", &ActionSequence::lockTime);
    t.Field("startDelay", &ActionSequence::startDelay);
    t.Field("actions", &ActionSequence::actions);
    t.Field("actionID", &ActionSequence::actionID_);
    t.Field("loops", &ActionSequence::loops);
    t.Field("delayMultiplier", &ActionSequence::delayMultiplier);
    t.Field("delayMultiplierPerLoop", &ActionSequence::delayMultiplierPerLoop);
    t.Property<&ActionSequence::DelayMultiplier, &ActionSequence::SetDelayMultiplier>("DelayMultiplier");
    t.Property("lockStep", &ActionSequence::lockStep);
    t.Operation<static_cast<void (ActionSequence::*)(int)>(&ActionSequence::Start)>("Start");
    t.Operation<&ActionSequence::Step>("Step");
    t.Operation<&ActionSequence::UnlockStep>("UnlockStep");
    t.CheckConfiguration([](const ActionSequence& s, std::vector<Engine::ConfigurationFault>& faults) {
        if (s.actions.empty()) faults.push_back({"actions", "an action sequence needs at least one action"});
        else if (!s.HasAction(s.actionID_))
            faults.push_back({"actionID", fmt::format("actionID {} is outside the {} actions", s.actionID_, s.actions.size())});
    });
}

} // namespace Animations
