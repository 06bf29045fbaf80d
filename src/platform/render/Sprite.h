// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Engine {

/// A picture UI images and renderers show; loaded once per path and shared by everything that shows it.
struct Sprite {
    /// Size in pixels.
    int width = 0;
    int height = 0;
    /// The asset path it was loaded from ("sprites/bird.png"); empty for pictures made at run time.
    std::string path;
};

} // namespace Engine
