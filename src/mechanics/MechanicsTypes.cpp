// SPDX-License-Identifier: MIT
#include "mechanics/MechanicsTypes.h"

#include "core/registry/TypeRegistry.h"
#include "mechanics/Bird.h"
#include "mechanics/FlutterStamina.h"
#include "mechanics/CameraController.h"
#include "mechanics/Catch.h"
#include "mechanics/FitIncoming.h"
#include "mechanics/FitManager.h"
#include "mechanics/FitZone.h"
#include "mechanics/Hammer.h"
#include "mechanics/LeftRightTapEvents.h"
#include "mechanics/LeftRightTapManager.h"
#include "mechanics/ParticleCollisionForce.h"
#include "mechanics/PlatformAttaching.h"
#include "mechanics/Pointer.h"
#include "mechanics/PointerManager.h"
#include "mechanics/PointerTarget.h"
#include "mechanics/PointerUser.h"
#include "mechanics/RaycastForce.h"
#include "mechanics/RigidbodyController.h"
#include "mechanics/RigidbodyFollowing.h"
#include "mechanics/Spawner.h"
#include "mechanics/StartPlacement.h"
#include "mechanics/TiltBack.h"

namespace Mechanics {

// Gives each mechanics component the name under which scene data can refer to it. Every call pairs
// a C++ type with a string literal, and the two are independent: renaming a class leaves its
// registered name as it was, while changing a string breaks scene data that uses the old one. A
// new component needs its own line here and its header included above.
void RegisterMechanicsTypes(Engine::TypeRegistry& registry) {
    registry.Register<RaycastForce>("Mechanics.RaycastForce");
    registry.Register<ParticleCollisionForce>("Mechanics.ParticleCollisionForce");
    registry.Register<RigidbodyController>("Mechanics.RigidbodyController");
    registry.Register<RigidbodyFollowing>("Mechanics.RigidbodyFollowing");
    // This class lives in the global namespace, so its name carries no prefix, unlike its
    // neighbours.
    registry.Register<PlatformAttaching>("PlatformAttaching");
    registry.Register<Fit::FitManager>("Mechanics.Fit.FitManager");
    registry.Register<Fit::FitIncoming>("Mechanics.Fit.FitIncoming");
    registry.Register<Fit::FitZone>("Mechanics.Fit.FitZone");
    registry.Register<Catch>("Mechanics.Catch");
    registry.Register<Spawner>("Mechanics.Spawner");
    registry.Register<StartPlacement>("Mechanics.StartPlacement");
    registry.Register<TiltBack>("Mechanics.TiltBack");
    // Also a global class, hence the bare name.
    registry.Register<Hammer>("Hammer");
    registry.Register<Pointer::PointerManager>("Mechanics.Pointer.PointerManager");
    registry.Register<Pointer::PointerTarget>("Mechanics.Pointer.PointerTarget");
    registry.Register<Pointer::PointerUser>("Mechanics.Pointer.PointerUser");
    // The namespace and the class share the name Pointer, so both parts are needed to reach the
    // type.
    registry.Register<Pointer::Pointer>("Mechanics.Pointer.Pointer");
    // Registered in its own right, although LeftRightTapEvents also names it as its base in
    // Describe.
    registry.Register<Events::Control::BasicLeftRightTapEvents>("Events.Control.BasicLeftRightTapEvents");
    registry.Register<Events::Control::LeftRightTapManager>("Events.Control.LeftRightTapManager");
    registry.Register<Events::Control::LeftRightTapEvents>("Events.Control.LeftRightTapEvents");
    // The prefix follows the C++ namespace, not the source folder, as with the tap and camera
    // types.
    registry.Register<World::Characters::Bird>("World.Characters.Bird");
    registry.Register<World::Characters::FlutterStamina>("World.Characters.FlutterStamina");
    registry.Register<Game::Control::CameraController>("Game.Control.CameraController");
}

} // namespace Mechanics
