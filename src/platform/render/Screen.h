// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

/// The output's size in pixels: the window's (following its resizes) or, headless, the size set for the run
/// (perch run --screen WxH). A portrait phone, 1080 x 1920, until something sets it.
class Screen {
public:
    static int width();
    static int height();
    /// Called by the window on a resize and by the command for a headless run; sizes below 1 are raised to 1.
    static void SetSize(int width, int height);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

} // namespace Engine
