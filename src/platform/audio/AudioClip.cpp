// SPDX-License-Identifier: MIT
#include "platform/audio/AudioClip.h"

#include "core/registry/TypeBuilder.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentFile.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OggHeader.h"
#include "platform/audio/WavHeader.h"

#include <SDL_mixer.h>

#include <filesystem>

namespace Engine {

// Turns a sound file into a clip whose length is known at once, while its samples may wait as
// undecoded file bytes. Load reads the file, has its header checked, then either keeps the bytes
// with the header's length or decodes them on the spot. chunk() decodes kept bytes at the first
// request and drops them, so an empty pending_ marks the decoding as settled, whether or not it
// gave samples.
AudioClip::AudioClip(std::string path, Mix_Chunk* chunk)
    : path_(std::move(path)), length_(chunk ? Mixer::Length(*chunk) : 0), chunk_(chunk) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::string AudioClip::name() const { return std::filesystem::path(path_).stem().string(); }

Mix_Chunk* AudioClip::chunk() const {
    if (pending_.empty()) return chunk_;
    std::vector<ContentProblem> problems;
    chunk_ = Mixer::Decode(pending_, path_, problems);
    // Swapping with a temporary releases the memory, which clear() need not do. The empty pending_
    // also keeps a failed decode from being tried and reported again.
    std::string().swap(pending_);
    ReportProblems(problems);
    return chunk_;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file, std::vector<ContentProblem>& problems,
                                           bool decodeNow) {
    std::optional<std::string> bytes = ContentFile::Read(file, ContentFile::kMaxSoundBytes, problems);
    if (!bytes) return nullptr;
    // Bounded before anything is kept or decoded, so that play never meets a sound the limits refuse.
    if (!Mixer::CheckHeader(*bytes, file, problems)) return nullptr;
    if (!decodeNow) {
        // Stays -1 when neither header reader gives a length, and the file is then decoded below
        // to learn it.
        double length = -1;
        if (const std::optional<WavHeader> wav = WavHeader::Read(*bytes)) length = wav->length();
        else if (const std::optional<OggHeader> ogg = OggHeader::Read(*bytes)) length = ogg->length();
        if (length == 0) {
            problems.push_back({file, "", "the sound is empty"});
            return nullptr;
        }
        if (length > 0) return std::make_shared<AudioClip>(file, length, std::move(*bytes));
    }
    Mix_Chunk* chunk = Mixer::Decode(*bytes, file, problems);
    if (!chunk) return nullptr;
    if (chunk->alen == 0) {
        // No clip owns the chunk yet, so it must be freed here.
        Mix_FreeChunk(chunk);
        problems.push_back({file, "", "the sound is empty"});
        return nullptr;
    }
    return std::make_shared<AudioClip>(file, chunk);
}

void AudioClip::RegisterLoader(AssetLoaders& loaders) {
    for (const char* extension : {".wav", ".ogg"})
        loaders.Add(extension, TypeInfoFor<AudioClip>(), [](const std::filesystem::path& file, AssetLoaders::Depth depth,
                                                                  std::vector<ContentProblem>& problems) {
            return std::static_pointer_cast<void>(Load(file.string(), problems, depth == AssetLoaders::Depth::Complete));
        });
}

} // namespace Engine
