// SPDX-License-Identifier: MIT
#include "platform/render/SpriteImage.h"


#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

namespace {
std::shared_ptr<SDL_Surface> Own(SDL_Surface* s) {
    return s ? std::shared_ptr<SDL_Surface>(s, [](SDL_Surface* p) { SDL_FreeSurface(p); }) : nullptr;
}

// Whether no pixel of the image lets anything behind it show.
bool Opaque(SDL_Surface* s) {
    if (!s) return false;
    if (!s->format->Amask && !SDL_ISPIXELFORMAT_INDEXED(s->format->format)) return true;
    // Four-byte pixels (what the decoder makes of RGBA files) are read as they are; others through a copy that is.
    SDL_Surface* wide = s->format->BytesPerPixel == 4 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!wide) return false;
    const Uint32 alpha = wide->format->Amask;
    bool opaque = true;
    for (int y = 0; y < wide->h && opaque; ++y) {
        const auto* row = static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(wide->pixels) + y * wide->pitch));
        for (int x = 0; x < wide->w; ++x)
            if ((row[x] & alpha) != alpha) {
                opaque = false;
                break;
            }
    }
    if (wide != s) SDL_FreeSurface(wide);
    return opaque;
}
} // namespace

SpriteImage::SpriteImage(SDL_Surface* surface, std::string path)
    : path_(std::move(path)), pixels_(Own(surface)), width_(surface ? surface->w : 0),
      height_(surface ? surface->h : 0), decoded_(true) {}

bool SpriteImage::opaque() {
    if (!Pixels()) return false;
    // Pixels made by code may be drawn into after the image is made: they are judged when first asked about.
    if (!opaqueKnown_) opaque_ = Opaque(pixels_.get()), opaqueKnown_ = true;
    return opaque_;
}

SpriteImage::SpriteImage(std::string bytes, std::string path, int width, int height)
    : bytes_(std::move(bytes)), path_(std::move(path)), width_(width), height_(height) {}

SDL_Surface* SpriteImage::DecodePng(const std::string& bytes, const std::string& file,
                                     std::vector<ContentProblem>& problems) {
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = in ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr;
    if (!s) {
        problems.push_back({file, "", std::string("cannot decode image: ") + IMG_GetError()});
        return nullptr;
    }
    // Three-byte pixels are widened here, by whichever thread decodes, rather than by the texture upload on the main
    // thread (9 ms of the first frame for a 1080 x 1920 background in a window).
    if (s->format->BytesPerPixel == 3) {
        SDL_Surface* wide = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(s);
        if (!wide) problems.push_back({file, "", std::string("cannot decode image: ") + SDL_GetError()});
        s = wide;
    }
    return s;
}

bool SpriteImage::Decode(std::vector<ContentProblem>& problems) {
    std::lock_guard lock(mutex_);
    if (!decoded_) {
        SDL_Surface* s = DecodePng(bytes_, path_, problems_);
        // A body that disagrees with its header would be drawn at the wrong size: refused like an undecodable one.
        if (s && (s->w != width_ || s->h != height_)) {
            problems_.push_back({path_, "", "cannot decode image: its pixels are not the size its header declares"});
            SDL_FreeSurface(s);
            s = nullptr;
        }
        pixels_ = Own(s);
        opaque_ = Opaque(s);
        opaqueKnown_ = true;
        decoded_.store(true, std::memory_order_release);
        std::string().swap(bytes_);
    }
    if (!pixels_) problems.insert(problems.end(), problems_.begin(), problems_.end());
    return pixels_ != nullptr;
}

const std::shared_ptr<SDL_Surface>& SpriteImage::Pixels() {
    // Once decoded, pixels_ never changes: every draw after the first reads it without the lock.
    if (decoded_.load(std::memory_order_acquire)) return pixels_;
    std::vector<ContentProblem> problems;
    if (!Decode(problems)) ReportProblems(problems);
    return pixels_;
}

} // namespace Engine
