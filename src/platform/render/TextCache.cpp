// SPDX-License-Identifier: MIT
#include "platform/render/TextCache.h"

#include "core/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace Engine {

namespace {
// The size the font opens at; each render sets its own.
constexpr int kOpenSize = 16;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::Errorf("perch: cannot start the font renderer ({}); text is not drawn", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    const auto file = FindFont();
    if (!file) {
        Log::Error("perch: no DejaVuSans.ttf found (install fonts-dejavu-core); text is not drawn");
        return;
    }
    font_ = TTF_OpenFont(file->c_str(), kOpenSize);
    if (!font_) Log::Errorf("perch: cannot open the font {} ({}); text is not drawn", file->string(), TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.block.texture) SDL_DestroyTexture(entry.block.texture);
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

std::optional<std::filesystem::path> TextCache::FindFont() {
    std::error_code ec;
    if (const char* env = std::getenv("PERCH_FONT"); env && std::filesystem::is_regular_file(env, ec)) return env;
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                  "/usr/local/share/fonts/DejaVuSans.ttf"})
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return std::nullopt;
}

TextCache::Block TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align) {
    if (!font_ || text.empty() || pixelSize <= 0) return {};
    if (auto it = entries_.find(KeyView{text, pixelSize, wrapWidth, align}); it != entries_.end()) {
        it->second.used = true;
        return it->second.block;
    }
    ++renders_;
    TTF_SetFontSize(font_, pixelSize);
    TTF_SetFontWrappedAlign(font_, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(0, wrapWidth)));
    Block block;
    if (surface) {
        block = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed render is remembered too, so it is not retried every frame.
    entries_.insert_or_assign(Key{text, pixelSize, wrapWidth, align}, Entry{block, true});
    return block.texture ? block : Block{};
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = entries_.erase(it);
        }
    }
}

} // namespace Engine
