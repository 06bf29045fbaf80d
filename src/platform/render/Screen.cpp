// SPDX-License-Identifier: MIT
#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
Screen::Insets safe;
} // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

Screen::Insets Screen::safeInsets() { return safe; }

void Screen::SetSafeInsets(Insets insets) {
    safe = {std::max(0, insets.top), std::max(0, insets.bottom), std::max(0, insets.left), std::max(0, insets.right)};
}

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

} // namespace Engine
