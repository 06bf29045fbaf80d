// SPDX-License-Identifier: MIT
#include "platform/render/Sprite.h"

#include "core/registry/TypeBuilder.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentFile.h"
#include "platform/render/PngHeader.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

Sprite::Sprite(SDL_Surface* surface, std::string path) : surface_(surface), path_(std::move(path)) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Sprite::~Sprite() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& file, std::string& error) {
    const std::optional<std::string> bytes = ContentFile::Read(file, ContentFile::kMaxImageBytes, error);
    return bytes ? Decode(*bytes, file, error) : nullptr;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view bytes, const std::string& path, std::string& error) {
    if (!PngHeader::Read(bytes, error)) return nullptr;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = in ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr;
    if (!s) {
        error = std::string("cannot decode image: ") + IMG_GetError();
        return nullptr;
    }
    return std::make_shared<Sprite>(s, path);
}

void Sprite::RegisterLoader(AssetLoaders& loaders) {
    loaders.Add(".png", TypeInfoFor<Sprite>(), [](const std::filesystem::path& file, std::string& error) {
        return std::static_pointer_cast<void>(Load(file.string(), error));
    });
}

} // namespace Engine
