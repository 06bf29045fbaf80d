// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "platform/render/Letterbox.h"

namespace Engine {

/// Pixels along each edge of the screen that the device covers or keeps for itself (a notch, rounded corners, the
/// system's bars; a phone's browser reports them): what the game must not put a control under.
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
    /// Sets the current run's safe-area insets, in pixels; negative insets count as zero.
    static void SetSafeInsets(int left, int top, int right, int bottom);
    /// The part of an output of that size the current run's insets leave uncovered. The canvases cover the whole
    /// output and their elements with a SafeArea keep inside this part, so backgrounds reach the edges and the HUD
    /// stays clear of a notch. Insets larger than the output leave its whole area.
    static PixelRect SafeArea(Vector2 output);

    /// Called by the window on a resize and by the host for a headless run; sizes below 1 are raised to 1.
    void SetSize(int width, int height);
    /// Negative insets count as zero.
    void SetInsets(SafeAreaInsets insets);
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    SafeAreaInsets insets() const { return insets_; }
    PixelRect SafeAreaOf(Vector2 output) const;

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    SafeAreaInsets insets_;
};

} // namespace Engine
