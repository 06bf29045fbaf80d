// SPDX-License-Identifier: MIT
#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
int insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;
} // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

void Screen::SetSafeInsets(int left, int top, int right, int bottom) {
    insetLeft = std::max(0, left);
    insetTop = std::max(0, top);
    insetRight = std::max(0, right);
    insetBottom = std::max(0, bottom);
}

PixelRect Screen::SafeArea(Vector2 output) {
    const float w = output.x - float(insetLeft + insetRight);
    const float h = output.y - float(insetTop + insetBottom);
    if (w <= 0 || h <= 0) return {0, 0, output.x, output.y};
    return {float(insetLeft), float(insetTop), w, h};
}

} // namespace Engine
