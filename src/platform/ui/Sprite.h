// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Engine {

/// A picture resource; shared by the images that show it, released through Resources.
struct Sprite {
    /// The resource path it was loaded from.
    std::string path;
};

} // namespace Engine
