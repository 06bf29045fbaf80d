// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class TypeInfo;

/// Loaders for asset files that are not JSON (images, sounds), by file extension. Core knows no file format of its
/// own beyond JSON: the platform installs its loaders here at start-up.
class AssetLoaders {
public:
    /// How much of a file a load reads.
    enum class Depth {
        /// What play needs now: a loader may leave work to first use (decoding pixels or samples).
        Play,
        /// Everything, so that every fault of the file is found at its load (perch check).
        Complete,
    };
    /// Reads the file at an absolute path; answers null when it cannot, with problems naming the files it read by
    /// their absolute paths (the library names them by their content paths).
    using LoadFunction = std::function<std::shared_ptr<void>(const std::filesystem::path& file, Depth depth,
                                                             std::vector<ContentProblem>& problems)>;

    struct Loader {
        /// The type of what the loader makes.
        const TypeInfo* type = nullptr;
        LoadFunction load;
    };

    /// The loaders every game's content uses by default.
    static AssetLoaders& Global();

    /// Installs (or replaces) the loader for an extension with its dot, ".png".
    void Add(std::string extension, const TypeInfo& type, LoadFunction load);
    /// The loader for an extension, or null.
    const Loader* Find(std::string_view extension) const;
    /// The extensions whose loader makes type, in the order installed.
    std::vector<std::string> ExtensionsFor(const TypeInfo& type) const;

private:
    std::unordered_map<std::string, Loader> byExtension_;
    std::vector<std::string> order_;
};

} // namespace Engine
