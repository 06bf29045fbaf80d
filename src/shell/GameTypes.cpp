// SPDX-License-Identifier: MIT
#include "shell/GameTypes.h"

#include "core/CoreTypes.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "events/EventsTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiTypes.h"
#include "session/LevelSelectionTypes.h"
#include "session/SessionTypes.h"
#include "store/StoreTypes.h"

namespace Perch {

// Gathers the registration of engine, session, level selection, store and event types into one
// call, so that a caller needs only the registry and the asset loaders. The shell utilities are
// not included; Shell::RegisterShellTypes adds those.
void RegisterGameTypes(Engine::TypeRegistry& registry, Engine::AssetLoaders& loaders) {
    Engine::RegisterCoreTypes(registry);
    registry.Register<Engine::Sprite>("Sprite");
    // Sprite is also an asset, so it needs a loader besides its type entry.
    Engine::Sprite::RegisterLoader(loaders);
    Engine::RegisterUiTypes(registry);
    Engine::RegisterInputTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Management::RegisterSessionTypes(registry);
    RegisterLevelSelectionTypes(registry);
    Store::RegisterStoreTypes(registry);
    Events::RegisterEventsTypes(registry);
}

} // namespace Perch
