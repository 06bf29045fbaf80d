// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AssetLoaders;

/// A sound (WAV or OGG), loaded once per path by the game's content library and shared. A plain WAV or Ogg Vorbis
/// file's length comes from its header and its samples are decoded when it is first heard, so a silent run never decodes and a
/// scene's load does not wait for music it has not started yet; any other file is decoded at its load. A file that
/// is missing or whose header is not sound is a content problem at load time, so nothing fails at play.
class AudioClip {
public:
    const std::string& path() const { return path_; }
    /// The clip's name: its file name without folder or extension ("tap" for sounds/tap.wav).
    std::string name() const;
    /// Length in seconds.
    double length() const { return length_; }
    /// The decoded samples, decoding them now if need be (from the main thread); null for a clip made without any
    /// (tests), or when they cannot be decoded, which is logged once, naming the file.
    Mix_Chunk* chunk() const;
    /// Whether the samples are decoded (or proved undecodable) already.
    bool decoded() const { return pending_.empty(); }

    /// Reads a sound file; null, with a problem naming file, when it cannot be read or decoded. Samples that can wait
    /// for first use wait, unless decodeNow.
    static std::shared_ptr<AudioClip> Load(const std::string& file, std::vector<ContentProblem>& problems,
                                           bool decodeNow = false);
    /// Installs the ".wav" and ".ogg" loaders, so scene data {"asset": "sounds/tap.wav"} makes clips.
    static void RegisterLoader(AssetLoaders& loaders);

    /// A clip of length seconds without samples: it plays silently on any mixer.
    AudioClip(std::string path, double length) : path_(std::move(path)), length_(length) {}
    /// Takes ownership of chunk.
    AudioClip(std::string path, Mix_Chunk* chunk);
    /// The bytes of a sound file of length seconds, decoded on first use.
    AudioClip(std::string path, double length, std::string bytes)
        : path_(std::move(path)), length_(length), pending_(std::move(bytes)) {}
    virtual ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    std::string path_;
    double length_ = 0;
    mutable Mix_Chunk* chunk_ = nullptr;
    // The file's bytes until they are decoded.
    mutable std::string pending_;
};

} // namespace Engine
