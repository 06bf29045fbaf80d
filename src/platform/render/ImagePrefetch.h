// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class SpriteImage;

/// Decodes the images a scene file names on a worker thread, ahead of the load that will ask for them: opening a
/// window (the GPU driver's start) keeps the main thread busy for tens of milliseconds that another core can spend
/// decoding the first frame's pixels, and so does the rest of the frame in which a level asks for the next one. A load adopts a prefetched image only when its file's bytes are the ones that
/// were decoded, so nothing stale is ever shown; whatever is not prefetched loads as usual. A service of the run
/// that draws frames: its worker is stopped and joined when the run shuts down or goes.
class ImagePrefetch : public RuntimeService {
public:
    ImagePrefetch() = default;
    ~ImagePrefetch() override { Stop(); }
    ImagePrefetch(const ImagePrefetch&) = delete;
    ImagePrefetch& operator=(const ImagePrefetch&) = delete;

    /// Reads the PNG images that the scene at build index `scene` of the game in dir (or, for a name, the scene of
    /// that name; empty: the first) names by {"asset": path}, and starts decoding them, in file order, on a worker.
    /// Waits for a previous prefetch and forgets what its load did not take.
    void Start(const std::filesystem::path& dir, const std::string& scene);
    /// The prefetched image of file, when it was prefetched from exactly bytes (its decoding may still be under way:
    /// its pixels wait for it); null otherwise. Each image is handed out once.
    std::shared_ptr<SpriteImage> Take(const std::string& file, const std::string& bytes);
    /// Waits until the worker has decoded every image it read.
    void Wait();
    /// Stops the worker after the image it decodes and forgets what was not taken.
    void Stop();
    void OnShutdown() override { Stop(); }

private:
    struct Prefetched {
        std::string bytes;
        std::shared_ptr<SpriteImage> image;
    };
    std::vector<std::shared_ptr<SpriteImage>> List(const std::filesystem::path& dir, const std::string& scene);
    void DecodeAll(const std::vector<std::shared_ptr<SpriteImage>>& queue);

    std::mutex mutex_;
    std::map<std::string, Prefetched> images_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
};

} // namespace Engine
