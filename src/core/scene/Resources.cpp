// SPDX-License-Identifier: MIT
#include "core/scene/Resources.h"

#include "core/scene/GameContent.h"

namespace Engine {

std::shared_ptr<void> Resources::Load(std::string_view path, const TypeInfo& type) {
    GameContent* game = GameContent::Current();
    return game ? game->library().LoadResource(path, type) : nullptr;
}

} // namespace Engine
