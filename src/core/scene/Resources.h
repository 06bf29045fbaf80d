// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilder.h"

#include <memory>
#include <string_view>

namespace Engine {

/// Assets of the current game by path under its resources/ folder, without extension:
/// Resources::Load<Sprite>("Levels/Previews/3") reads resources/Levels/Previews/3.png once and shares it.
class Resources {
public:
    /// The resource, or null when there is none of that type (a normal answer, not a fault).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, TypeInfoFor<T>()));
    }
    static std::shared_ptr<void> Load(std::string_view path, const TypeInfo& type);
    /// Releases a loaded resource: it is freed once its last user drops it, and a later Load reads it again.
    static void Unload(const std::shared_ptr<void>& resource);
};

} // namespace Engine
