// SPDX-License-Identifier: MIT
#pragma once

#include "platform/render/Letterbox.h"

namespace Engine {

/// The output's size in pixels: the window's (following its resizes) or, headless, the size set for the run
/// (perch run --screen WxH). A portrait phone, 1080 x 1920, until something sets it.
class Screen {
public:
    static int width();
    static int height();
    /// Called by the window on a resize and by the command for a headless run; sizes below 1 are raised to 1.
    static void SetSize(int width, int height);

    /// The output's edges that a notch, rounded corners or the system's bars cover, in pixels (a phone's browser
    /// reports them); all zero elsewhere. Negative insets count as zero.
    static void SetSafeInsets(int left, int top, int right, int bottom);
    /// The part of an output of that size nothing covers: the canvases are letterboxed into it, so the HUD stays
    /// clear of a notch. Insets larger than the output leave its whole area.
    static PixelRect SafeArea(Vector2 output);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

} // namespace Engine
