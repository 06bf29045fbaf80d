// SPDX-License-Identifier: MIT
#include "core/scene/Resources.h"

#include "core/scene/GameContent.h"

namespace Engine {

// Forwards to the current game's content library; with no GameContent service, Load answers null
// and Unload does nothing, as it does for a null resource.
std::shared_ptr<void> Resources::Load(std::string_view path, const TypeInfo& type) {
    GameContent* game = Service<GameContent>();
    return game ? game->library().LoadResource(path, type) : nullptr;
}

void Resources::Unload(const std::shared_ptr<void>& resource) {
    if (GameContent* game = Service<GameContent>(); game && resource) game->library().Release(resource.get());
}

} // namespace Engine
