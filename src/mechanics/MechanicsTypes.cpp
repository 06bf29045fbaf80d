// SPDX-License-Identifier: MIT
#include "mechanics/MechanicsTypes.h"

#include "core/registry/TypeRegistry.h"
#include "mechanics/Bird.h"
#include "mechanics/CameraController.h"
#include "mechanics/LeftRightTapEvents.h"
#include "mechanics/LeftRightTapManager.h"

namespace Mechanics {

void RegisterMechanicsTypes(Engine::TypeRegistry& registry) {
    registry.Register<Events::Control::BasicLeftRightTapEvents>("Events.Control.BasicLeftRightTapEvents");
    registry.Register<Events::Control::LeftRightTapManager>("Events.Control.LeftRightTapManager");
    registry.Register<Events::Control::LeftRightTapEvents>("Events.Control.LeftRightTapEvents");
    registry.Register<World::Characters::Bird>("World.Characters.Bird");
    registry.Register<Game::Control::CameraController>("Game.Control.CameraController");
}

} // namespace Mechanics
