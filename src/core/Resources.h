// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Resources by path under the game's content.
class Resources {
public:
    /// The resource at path, or null when there is none.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if (!Finder<T>()) return nullptr;
        return Finder<T>()(path);
    }
    /// Releases a loaded resource; its users keep their copies until they drop them.
    template <class T>
    static void Unload(const std::shared_ptr<T>& resource) {
        if (resource) ++UnloadCount();
    }
    /// Where Load<T> looks (tests install one); null answers null for every path.
    template <class T>
    static std::function<std::shared_ptr<T>(std::string_view)>& Finder() {
        static std::function<std::shared_ptr<T>(std::string_view)> f;
        return f;
    }
    /// Resources released so far.
    static int& UnloadCount() {
        static int n = 0;
        return n;
    }
};

} // namespace Engine
