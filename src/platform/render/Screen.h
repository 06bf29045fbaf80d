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

    /// Edges of the output hidden by a notch, a camera hole or rounded corners, in output pixels.
    struct Insets {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
    };
    /// None until something sets them (perch run --safe-area); the UI keeps its controls inside (SafeArea).
    static Insets safeInsets();
    /// Negative sizes are taken as 0.
    static void SetSafeInsets(Insets insets);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

} // namespace Engine
