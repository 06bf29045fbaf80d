// SPDX-License-Identifier: MIT
#include "core/scene/AssetLoaders.h"

#include <algorithm>

namespace Engine {

// Keeps one loader per file extension in a map, with a list beside it for the order in which
// ExtensionsFor answers.
AssetLoaders& AssetLoaders::Global() {
    static AssetLoaders loaders;
    return loaders;
}

void AssetLoaders::Add(std::string extension, const TypeInfo& type, LoadFunction load) {
    // A replaced loader keeps its first place in the order. This must come before the next line,
    // which moves extension away.
    if (std::find(order_.begin(), order_.end(), extension) == order_.end()) order_.push_back(extension);
    byExtension_[std::move(extension)] = {&type, std::move(load)};
}

const AssetLoaders::Loader* AssetLoaders::Find(std::string_view extension) const {
    auto it = byExtension_.find(std::string(extension));
    return it == byExtension_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetLoaders::ExtensionsFor(const TypeInfo& type) const {
    std::vector<std::string> out;
    for (const auto& e : order_)
        if (byExtension_.at(e).type == &type) out.push_back(e);
    return out;
}

} // namespace Engine
