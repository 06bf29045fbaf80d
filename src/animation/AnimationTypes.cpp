// SPDX-License-Identifier: MIT
#include "animation/AnimationTypes.h"

#include "animation/ActionSequence.h"
#include "animation/AppearingSequence.h"
#include "animation/DelayedAction.h"
#include "animation/LightOnSequence.h"
#include "animation/MovingKey.h"
#include "animation/MovingKeys.h"
#include "animation/MovingPath.h"
#include "animation/RewardAnimation.h"
#include "animation/RotationKey.h"
#include "animation/RotationKeys.h"
#include "core/registry/TypeRegistry.h"

namespace Animations {

// Makes the scripted animation types known to the registry, each under a name prefixed with its
// namespace. DelayedAction is listed as well as ActionSequence because it is the element type of
// that component's actions list. The strings are what scene data is matched against, so a new type
// needs its own line and a renamed one loses data written under the old name.
void RegisterAnimationTypes(Engine::TypeRegistry& registry) {
    registry.Register<DelayedAction>("Animations.DelayedAction");
    registry.Register<ActionSequence>("Animations.ActionSequence");
    registry.Register<AppearingSequence>("Animations.AppearingSequence");
    registry.Register<LightOnSequence>("Animations.LightOnSequence");
    registry.Register<MovingKey>("Animations.MovingKey");
    registry.Register<MovingKeys>("Animations.MovingKeys");
    registry.Register<RotationKey>("Animations.RotationKey");
    registry.Register<RotationKeys>("Animations.RotationKeys");
    registry.Register<MovingPath>("Animations.MovingPath");
    registry.Register<RewardAnimation>("Animations.RewardAnimation");
}

} // namespace Animations
