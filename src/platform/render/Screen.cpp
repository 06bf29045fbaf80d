// SPDX-License-Identifier: MIT
#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine {

int Screen::width() {
    const Screen* s = Service<Screen>();
    return s ? s->width_ : kDefaultWidth;
}

int Screen::height() {
    const Screen* s = Service<Screen>();
    return s ? s->height_ : kDefaultHeight;
}

SafeAreaInsets Screen::safeAreaInsets() {
    const Screen* s = Service<Screen>();
    return s ? s->insets_ : SafeAreaInsets{};
}

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Screen::SetSafeAreaInsets(SafeAreaInsets insets) {
    insets_ = {std::max(0, insets.left), std::max(0, insets.top), std::max(0, insets.right), std::max(0, insets.bottom)};
}

} // namespace Engine
