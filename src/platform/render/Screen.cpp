// SPDX-License-Identifier: MIT
#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine {

// Keeps a run's output size and safe-area insets, clamped as they are set so that readers need no
// checks of their own. The static functions look up the current run's Screen on each call and pass
// on to it; without one, the getters fall back to defaults and SetSafeInsets does nothing.
int Screen::width() {
    const Screen* s = Service<Screen>();
    return s ? s->width_ : kDefaultWidth;
}

int Screen::height() {
    const Screen* s = Service<Screen>();
    return s ? s->height_ : kDefaultHeight;
}

void Screen::SetSafeInsets(int left, int top, int right, int bottom) {
    if (Screen* s = Service<Screen>()) s->SetInsets({left, top, right, bottom});
}

PixelRect Screen::SafeArea(Vector2 output) {
    const Screen* s = Service<Screen>();
    return s ? s->SafeAreaOf(output) : PixelRect{0, 0, output.x, output.y};
}

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Screen::SetInsets(SafeAreaInsets insets) {
    insets_ = {std::max(0, insets.left), std::max(0, insets.top), std::max(0, insets.right), std::max(0, insets.bottom)};
}

PixelRect Screen::SafeAreaOf(Vector2 output) const {
    const float w = output.x - float(insets_.left + insets_.right);
    const float h = output.y - float(insets_.top + insets_.bottom);
    if (w <= 0 || h <= 0) return {0, 0, output.x, output.y};
    // For a 1080 x 1920 output with insets of 100 at the top and 50 at the bottom, this gives {0,
    // 100, 1080, 1770}.
    return {float(insets_.left), float(insets_.top), w, h};
}

} // namespace Engine
