// SPDX-License-Identifier: MIT
#include "GameTypes.h"

#include "ads/AdsTypes.h"
#include "analytics/AnalyticsTypes.h"
#include "animation/AnimationTypes.h"
#include "core/object/CoreTypes.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "events/EventsTypes.h"
#include "mechanics/MechanicsTypes.h"
#include "platform/animation/AnimationPlayerTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTypes.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiTypes.h"
#include "session/LevelSelectionTypes.h"
#include "session/SessionTypes.h"
#include "shell/ShellTypes.h"
#include "sound/SoundTypes.h"
#include "store/StoreTypes.h"

namespace Perch {

// Fills the two tables that scene loading works from: the registry gets the types that scene data
// can name, and the loaders get the ways to read asset files. It makes no types of its own but
// hands the same registry to one function per module, starting with the core types. A module left
// out of this list adds nothing to the registry here.
void RegisterGameTypes(Engine::TypeRegistry& registry, Engine::AssetLoaders& loaders) {
    Engine::RegisterCoreTypes(registry);
    registry.Register<Engine::Sprite>("Sprite");
    // A sprite needs both halves: the name "Sprite" in the registry above and its file loader
    // here. Audio clips get just a loader in this function.
    Engine::Sprite::RegisterLoader(loaders);
    Engine::AudioClip::RegisterLoader(loaders);
    Engine::RegisterUiTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Engine::RegisterAudioTypes(registry);
    Engine::RegisterAnimationPlayerTypes(registry);
    Management::RegisterSessionTypes(registry);
    RegisterLevelSelectionTypes(registry);
    Store::RegisterStoreTypes(registry);
    Events::RegisterEventsTypes(registry);
    Mechanics::RegisterMechanicsTypes(registry);
    Animations::RegisterAnimationTypes(registry);
    Sound::RegisterSoundTypes(registry);
    Ads::RegisterAdsTypes(registry);
    Analytics::RegisterAnalyticsTypes(registry);
    Shell::RegisterShellTypes(registry);
}

} // namespace Perch
