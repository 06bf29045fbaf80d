// SPDX-License-Identifier: MIT
#pragma once

#include "core/Runtime.h"

namespace Engine {

/// Pixels along each edge of the screen that the device covers or keeps for itself (a notch, rounded corners, a
/// home indicator, a browser's bars): what the game must not put a control under.
struct SafeAreaInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

/// A run's output: its size in pixels, the window's (following its resizes) or, headless, the size asked for
/// (perch run --screen WxH), and its safe area. A service of the runtime; where a run has none, the screen is a
/// portrait phone of 1080 x 1920 with nothing covered.
class Screen : public RuntimeService {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    explicit Screen(int width = kDefaultWidth, int height = kDefaultHeight) { SetSize(width, height); }

    /// The current run's screen width and height in pixels.
    static int width();
    static int height();
    /// The current run's safe-area insets.
    static SafeAreaInsets safeAreaInsets();

    /// Called by the window on a resize and by the host for a headless run; sizes below 1 are raised to 1.
    void SetSize(int width, int height);
    /// Set by a device or page that knows what covers the screen; negative insets count as 0.
    void SetSafeAreaInsets(SafeAreaInsets insets);
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    SafeAreaInsets insets() const { return insets_; }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    SafeAreaInsets insets_;
};

} // namespace Engine
