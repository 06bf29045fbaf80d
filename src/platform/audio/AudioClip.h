// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace Engine {

class AssetLoaders;

/// A decoded sound (WAV or OGG), loaded once per path by the game's content library and shared.
class AudioClip {
public:
    const std::string& path() const { return path_; }
    /// The clip's name: its file name without folder or extension ("tap" for sounds/tap.wav).
    std::string name() const;
    /// Length in seconds.
    double length() const { return length_; }

    /// Installs the ".wav" and ".ogg" loaders, so scene data {"asset": "sounds/tap.wav"} makes clips.
    static void RegisterLoader(AssetLoaders& loaders);

    AudioClip(std::string path, double length) : path_(std::move(path)), length_(length) {}
    virtual ~AudioClip() = default;

private:
    std::string path_;
    double length_ = 0;
};

} // namespace Engine
