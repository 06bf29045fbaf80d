// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/frame/Routines.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/CounterConditionEvent.h"
#include "platform/animation/Animation.h"

#include <string>
#include <vector>

namespace Animations {

/// Plays the reward panel: one animation per worm of the level's worm counter, enabled one after another at
/// half-second intervals of real time, so it plays on while the game is paused.
class RewardAnimation : public Engine::Component {
public:
    /// The reward animations, one per worm, in order; they start disabled. Three empty slots by default.
    std::vector<Engine::Ref<Engine::Animation>> RewardPanel = std::vector<Engine::Ref<Engine::Animation>>(3);

    /// Starts the reward routine and returns at once; each call runs a routine of its own.
    void PlayRewardRoutine();

    /// Finds the worm counter on the object named "WormManager".
    void Awake() override;

    static void Describe(Engine::TypeBuilder<RewardAnimation>& t);

private:
    void FindCounter();
    Engine::TimedRoutine RewardRoutine();

    Engine::Ref<Events::CounterConditionEvent> counterEvent;
    std::string wormMangerName = "WormManager";
};

} // namespace Animations
