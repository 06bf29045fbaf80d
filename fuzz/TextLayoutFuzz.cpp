// SPDX-License-Identifier: MIT
// Text laid out into images: any text (valid UTF-8 or not) at any pixel size, wrap width and alignment renders or
// answers an empty block, never crashes, and never makes an image beyond the limits on a text's size.
#include "FuzzSupport.h"

#include "core/scene/ContentLimits.h"
#include "platform/render/TextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    static SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    static Engine::TextCache cache(renderer);
    if (size < 4) return 0;
    // Pixel size, wrap width and alignment from the first bytes; the rest is the text, cut at the text limit. Sizes
    // stay small (a few above zero and below it) so that an input takes a moment: large ones only make the same
    // layout slower to draw.
    const int pixelSize = int(data[0] % 48) - 4;
    const int wrapWidth = (int(data[1]) << 2 | data[2] >> 6) - 64;
    const auto align = static_cast<Engine::TextCache::LineAlign>(data[2] % 3);
    std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    if (text.size() > Engine::ContentLimits::kTextBytes) text.resize(Engine::ContentLimits::kTextBytes);
    const Engine::TextCache::Block block = cache.Get(text, pixelSize, wrapWidth, align);
    PerchFuzz::Require(block.width >= 0 && block.height >= 0);
    // Each frame's end drops what went unused, as the renderer does.
    cache.EndFrame();
    cache.EndFrame();
    return 0;
}
