// SPDX-License-Identifier: MIT
#include "platform/render/TextCache.h"

#include "core/log/Log.h"
#include "core/scene/ContentLimits.h"
#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {

namespace {
// The size the font opens at; each render sets its own.
constexpr int kOpenSize = 16;
}

// Renders text with SDL_ttf into white textures and keeps them while they are in use. A failed
// start leaves font_ null, which Get checks before anything else, so the object stays usable
// without a font. Get answers from entries_ or renders and stores a block, marking it used;
// EndFrame sweeps out the unmarked ones. ttfStarted_ is kept apart from font_ because the library
// must be shut down even when no font was opened.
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
    // The font is closed before TTF_Quit, as SDL_ttf must still be running to free it.
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

std::optional<std::filesystem::path> TextCache::FindFont() {
    std::error_code ec;
    // A PERCH_FONT that names no regular file is passed over and the fixed paths are tried. The
    // error_code overload keeps an unreadable path from throwing.
    if (const char* env = std::getenv("PERCH_FONT"); env && std::filesystem::is_regular_file(env, ec)) return env;
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                  "/usr/local/share/fonts/DejaVuSans.ttf"})
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return std::nullopt;
}

std::int64_t TextCache::ImagePixels(const std::string& text, int wrapWidth) const {
    // Lines as the renderer breaks them: at each line break, and where a line reaches the wrap width. Word wrapping
    // ends a line earlier than breaking anywhere, but two of its lines always hold what one broken anywhere holds.
    const std::int64_t skip = std::max(1, TTF_FontLineSkip(font_));
    std::int64_t lines = 0, widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        int width = 0, height = 0;
        TTF_SizeUTF8(font_, line.c_str(), &width, &height);
        widest = std::max<std::int64_t>(widest, width);
        if (wrapWidth <= 0 || width <= wrapWidth) {
            ++lines;
        } else {
            std::int64_t broken = 0;
            for (std::size_t at = 0; at < line.size(); ++broken) {
                int extent = 0, count = 0;
                TTF_MeasureUTF8(font_, line.c_str() + at, wrapWidth, &extent, &count);
                // Past count characters (at least one), each a lead byte and its continuation bytes.
                for (int c = 0; c < std::max(1, count) && at < line.size(); ++c)
                    for (++at; at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80;) ++at;
            }
            lines += 2 * broken + 1;
        }
        start = end + 1;
    }
    const std::int64_t across = wrapWidth > 0 ? std::min<std::int64_t>(widest, wrapWidth) : widest;
    return across * lines * skip;
}

TextCache::Block TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align) {
    if (!font_ || text.empty() || pixelSize <= 0) return {};
    // Each limit bounds the image a text becomes: its length, its glyphs' size and the width it wraps at.
    pixelSize = std::min(pixelSize, ContentLimits::kFontPixels);
    wrapWidth = std::min(wrapWidth, ContentLimits::kScreenSide);
    if (auto it = entries_.find(KeyView{text, pixelSize, wrapWidth, align}); it != entries_.end()) {
        it->second.used = true;
        return it->second.block;
    }
    ++renders_;
    TTF_SetFontSize(font_, pixelSize);
    TTF_SetFontWrappedAlign(font_, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                : TTF_WRAPPED_ALIGN_RIGHT);
    // Measured before it is drawn: a long text at a large size would be an image of gigabytes.
    SDL_Surface* surface = nullptr;
    if (const std::int64_t pixels = ImagePixels(text, wrapWidth); pixels > ContentLimits::kScreenPixels) {
        if (!refusedLarge_)
            Log::Errorf("perch: a text of {} bytes at {} pixels would be an image of about {} pixels, more than the "
                        "screen size limit of {}; it is not drawn",
                        text.size(), pixelSize, pixels, ContentLimits::kScreenPixels);
        refusedLarge_ = true;
    } else {
        surface = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                 static_cast<Uint32>(std::max(0, wrapWidth)));
    }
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

std::pair<int, int> TextCache::Measure(const std::string& text, int pixelSize) {
    if (!font_ || pixelSize <= 0) return {0, 0};
    TTF_SetFontSize(font_, pixelSize);
    int widest = 0;
    int lines = 0;
    for (size_t from = 0; from <= text.size(); ++lines) {
        const size_t end = std::min(text.find('\n', from), text.size());
        int w = 0;
        int h = 0;
        if (end > from && TTF_SizeUTF8(font_, text.substr(from, end - from).c_str(), &w, &h) == 0) widest = std::max(widest, w);
        from = end + 1;
    }
    return {widest, lines * TTF_FontLineSkip(font_)};
}

// A text asked for in frame 1 but not in frame 2 survives the first call, which clears its mark,
// and is destroyed by the second.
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
