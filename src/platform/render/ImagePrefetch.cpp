// SPDX-License-Identifier: MIT
#include "platform/render/ImagePrefetch.h"

#include "core/scene/ContentFile.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/GameContent.h"
#include "platform/render/PngHeader.h"
#include "platform/render/SpriteImage.h"

#include <SDL_image.h>

#include <set>
#include <system_error>

namespace Engine {

namespace {

// Every image path named by {"asset": path} in value, in file order, and every template it names.
void Collect(const Json& value, std::vector<std::string>& images, std::vector<std::string>& templates) {
    if (value.is_object()) {
        if (auto a = value.find("asset"); a != value.end() && a->is_string() && a->get<std::string>().ends_with(".png"))
            images.push_back(a->get<std::string>());
        if (auto t = value.find("template"); t != value.end() && t->is_string()) templates.push_back(t->get<std::string>());
        for (const auto& [key, v] : value.items()) Collect(v, images, templates);
    } else if (value.is_array()) {
        for (const auto& v : value) Collect(v, images, templates);
    }
}

// The scene file of a build index or a scene name; empty when there is none.
std::string SceneFile(const std::vector<std::string>& scenes, const std::string& scene) {
    if (scene.empty()) return scenes.empty() ? std::string() : scenes[0];
    if (scene.find_first_not_of("0123456789") == std::string::npos && scene.size() < 9) {
        const size_t index = std::stoul(scene);
        return index < scenes.size() ? scenes[index] : std::string();
    }
    for (const auto& s : scenes)
        if (std::filesystem::path(s).stem() == scene) return s;
    return {};
}

} // namespace

// Reads the image files the scene names; answers the images to decode.
std::vector<std::shared_ptr<SpriteImage>> ImagePrefetch::List(const std::filesystem::path& dir, const std::string& scene) {
    std::vector<std::shared_ptr<SpriteImage>> queue;
    GameContent game(dir);
    if (!game.ReadBuildSettings().empty()) return queue;
    const std::string file = SceneFile(game.scenePaths(), scene);
    if (file.empty()) return queue;
    // The scene file, then the templates it places or names, each once.
    std::vector<std::string> paths, files{file};
    std::set<std::string> read;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!read.insert(files[i]).second) continue;
        std::vector<ContentProblem> problems;
        if (const std::optional<Json> json = game.library().ReadJson(files[i], problems)) Collect(*json, paths, files);
    }
    for (const std::string& path : paths) {
        // What cannot be read ahead is left to the load, which reports it.
        std::vector<ContentProblem> ignored;
        const std::optional<std::filesystem::path> resolved = ContentFile::Resolve(dir, path, ignored);
        if (!resolved) continue;
        std::optional<std::string> bytes = ContentFile::Read(*resolved, ContentFile::kMaxImageBytes, ignored);
        const std::optional<PngHeader> header = bytes ? PngHeader::Read(*bytes, path, ignored) : std::nullopt;
        if (!header) continue;
        auto image = std::make_shared<SpriteImage>(*bytes, resolved->string(), int(header->width), int(header->height));
        std::lock_guard lock(mutex_);
        if (images_.emplace(resolved->string(), Prefetched{std::move(*bytes), image}).second) queue.push_back(image);
    }
    return queue;
}

// A load that took an image before its turn here decodes it itself, or waits for this decoding.
void ImagePrefetch::DecodeAll(const std::vector<std::shared_ptr<SpriteImage>>& queue) {
    for (const auto& image : queue) {
        if (stopping_) return;
        // An image that cannot be decoded says so where it is drawn or checked.
        std::vector<ContentProblem> ignored;
        image->Decode(ignored);
    }
}

void ImagePrefetch::Start(const std::filesystem::path& dir, const std::string& scene) {
    // The previous prefetch is long done by the time another scene is asked for; what its load did not take goes.
    Wait();
    {
        std::lock_guard lock(mutex_);
        images_.clear();
    }
    // The decoder's own start is not safe to race: do it here, once.
    IMG_Init(IMG_INIT_PNG);
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: every image decodes at its first use.
    return;
#endif
    stopping_ = false;
    try {
        worker_ = std::thread([this, queue = List(dir, scene)] { DecodeAll(queue); });
    } catch (const std::system_error&) {
        // Without a thread to spare, every image decodes at its first use, as it would anyway.
    }
}

std::shared_ptr<SpriteImage> ImagePrefetch::Take(const std::string& file, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    auto it = images_.find(file);
    if (it == images_.end() || it->second.bytes != bytes) return nullptr;
    std::shared_ptr<SpriteImage> image = std::move(it->second.image);
    images_.erase(it);
    return image;
}

void ImagePrefetch::Wait() {
    if (worker_.joinable()) worker_.join();
}

void ImagePrefetch::Stop() {
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    images_.clear();
}

} // namespace Engine
