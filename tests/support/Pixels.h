// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <ostream>

namespace Engine::Testing {

/// A pixel's red, green and blue, 0 to 255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

/// The pixel at (x, y) from the top-left corner of a surface of any format.
inline Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {-1, -1, -1};
    const Uint32 p = static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch))[x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(p, argb->format, &r, &g, &b);
    SDL_FreeSurface(argb);
    return {r, g, b};
}

/// The smallest rectangle holding every pixel brighter than threshold in all three channels; empty (w = 0) if none.
inline SDL_Rect BrightBounds(SDL_Surface* surface, int threshold = 200) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    int minX = argb->w, minY = argb->h, maxX = -1, maxY = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 p = static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch))[x];
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(p, argb->format, &r, &g, &b);
            if (r > threshold && g > threshold && b > threshold) {
                minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
            }
        }
    SDL_FreeSurface(argb);
    if (maxX < 0) return {0, 0, 0, 0};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

} // namespace Engine::Testing
