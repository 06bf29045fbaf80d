// SPDX-License-Identifier: MIT
#include "platform/audio/AudioClip.h"

#include "core/registry/TypeBuilder.h"
#include "core/scene/AssetLoaders.h"
#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>

#include <filesystem>

namespace Engine {

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk)
    : path_(std::move(path)), length_(chunk ? Mixer::Length(*chunk) : 0), chunk_(chunk) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::string AudioClip::name() const { return std::filesystem::path(path_).stem().string(); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file, std::string& error) {
    Mix_Chunk* chunk = Mixer::Decode(file, error);
    if (!chunk) return nullptr;
    if (chunk->alen == 0) {
        Mix_FreeChunk(chunk);
        error = "the sound is empty";
        return nullptr;
    }
    return std::make_shared<AudioClip>(file, chunk);
}

void AudioClip::RegisterLoader(AssetLoaders& loaders) {
    for (const char* extension : {".wav", ".ogg"})
        loaders.Add(extension, TypeInfoFor<AudioClip>(), [](const std::filesystem::path& file, std::string& error) {
            return std::static_pointer_cast<void>(Load(file.string(), error));
        });
}

} // namespace Engine
