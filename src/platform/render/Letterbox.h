// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "core/math/Rect.h"

namespace Engine {

/// A rectangle in output pixels: origin at the output's top-left corner, y down.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

/// Fits a screen of reference pixels (origin bottom-left, y up) into an output of pixels (origin top-left, y down)
/// keeping its aspect: scaled as large as it fits, centred, with bars on the two sides left over.
class Letterbox {
public:
    /// Both sizes in pixels; an empty size maps everything to the output's origin.
    Letterbox(Vector2 reference, Vector2 output) : Letterbox(reference, PixelRect{0, 0, output.x, output.y}, 0) {}
    /// Fitted into a part of the output only (the safe area of a notched phone).
    static Letterbox Within(Vector2 reference, PixelRect area) { return Letterbox(reference, area, 0); }

    /// Output pixels per screen pixel.
    float scale() const { return scale_; }
    /// Where the screen's top-left corner lies in the output, in output pixels.
    Vector2 offset() const { return offset_; }

    /// A screen rectangle in output pixels.
    PixelRect ToOutput(const Rect& screenRect) const;
    /// The screen point under the centre of an output pixel; pixels on a bar map outside the screen.
    Vector2 ToScreen(Vector2 outputPixel) const;

private:
    Letterbox(Vector2 reference, PixelRect area, int);

    Vector2 reference_;
    float scale_ = 0;
    Vector2 offset_{};
};

} // namespace Engine
