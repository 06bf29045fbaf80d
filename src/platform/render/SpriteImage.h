// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// The pixels of one image file, decoded when first asked for: a load reads the file and its header only, so
/// images that are never drawn (a hidden dialog's, a headless run's) cost no decoding, and a scene's load does not
/// wait for pixels that its first frame does not show. Shared by a sheet and every sprite cut from it.
class SpriteImage {
public:
    /// Already decoded pixels; takes ownership of surface (null: an image without pixels).
    SpriteImage(SDL_Surface* surface, std::string path);
    /// The bytes of a PNG file whose header declared width x height, decoded on first use.
    SpriteImage(std::string bytes, std::string path, int width, int height);
    SpriteImage(const SpriteImage&) = delete;
    SpriteImage& operator=(const SpriteImage&) = delete;

    /// Size in pixels, known before decoding.
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }

    /// The decoded pixels, decoding them now if need be; null when the file's body cannot be decoded, which is
    /// logged once, naming the file.
    const std::shared_ptr<SDL_Surface>& Pixels();
    /// Decodes now (a check of content, or a worker ahead of first use); false, with a problem naming the file, when
    /// the body cannot be decoded. Safe to call from any thread.
    bool Decode(std::vector<ContentProblem>& problems);
    /// Whether every pixel is fully opaque, decoding them if need be (false for an undecodable image); a decoding
    /// thread finds it out with the pixels.
    bool opaque();
    /// Whether pixels were decoded (or the decoding failed) already.
    bool decoded() const { return decoded_.load(std::memory_order_acquire); }

    /// Decodes the bytes of a PNG file into four-byte pixels; null, with a problem naming file, when they cannot be.
    static SDL_Surface* DecodePng(const std::string& bytes, const std::string& file,
                                  std::vector<ContentProblem>& problems);

private:
    mutable std::mutex mutex_;
    std::string bytes_;
    std::string path_;
    /// Why the pixels could not be decoded, told again to every later Decode.
    std::vector<ContentProblem> problems_;
    std::shared_ptr<SDL_Surface> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    bool opaqueKnown_ = false;
    std::atomic<bool> decoded_{false};
};

} // namespace Engine
