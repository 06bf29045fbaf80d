// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

class AssetLoaders;

/// A decoded sound (WAV or OGG), loaded once per path by the game's content library and shared. A file that is
/// missing or cannot be decoded is a content problem at load time, so nothing fails at play.
class AudioClip {
public:
    const std::string& path() const { return path_; }
    /// The clip's name: its file name without folder or extension ("tap" for sounds/tap.wav).
    std::string name() const;
    /// Length in seconds.
    double length() const { return length_; }
    /// The decoded samples, or null for a clip made without any (tests).
    Mix_Chunk* chunk() const { return chunk_; }

    /// Decodes a sound file; null, with error set, when it cannot.
    static std::shared_ptr<AudioClip> Load(const std::string& file, std::string& error);
    /// Installs the ".wav" and ".ogg" loaders, so scene data {"asset": "sounds/tap.wav"} makes clips.
    static void RegisterLoader(AssetLoaders& loaders);

    /// A clip of length seconds without samples: it plays silently on any mixer.
    AudioClip(std::string path, double length) : path_(std::move(path)), length_(length) {}
    /// Takes ownership of chunk.
    AudioClip(std::string path, Mix_Chunk* chunk);
    virtual ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    std::string path_;
    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
};

} // namespace Engine
