// SPDX-License-Identifier: MIT
#include "platform/audio/AudioClip.h"

#include "core/scene/AssetLoaders.h"

#include <filesystem>

namespace Engine {

std::string AudioClip::name() const { return std::filesystem::path(path_).stem().string(); }

void AudioClip::RegisterLoader(AssetLoaders&) {}

} // namespace Engine
