// SPDX-License-Identifier: MIT
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace Engine {

// Fits the reference screen into an area at one scale for both axes, centred, then maps rectangles
// out and points back; a 100 x 200 screen in a 400 x 400 area gets scale 2 and offset (100, 0).
Letterbox::Letterbox(Vector2 reference, PixelRect area, int) : reference_(reference) {
    if (reference.x <= 0 || reference.y <= 0) return;
    scale_ = std::max(0.0f, std::min(area.width / reference.x, area.height / reference.y));
    offset_ = {area.x + (area.width - reference.x * scale_) / 2, area.y + (area.height - reference.y * scale_) / 2};
}

PixelRect Letterbox::ToOutput(const Rect& r) const {
    return {offset_.x + r.x * scale_, offset_.y + (reference_.y - r.y - r.height) * scale_, r.width * scale_,
            r.height * scale_};
}

Vector2 Letterbox::ToScreen(Vector2 p) const {
    // An empty reference or area leaves the scale at zero, and the division below needs it
    // positive.
    if (scale_ <= 0) return {};
    return {(p.x + 0.5f - offset_.x) / scale_, reference_.y - (p.y + 0.5f - offset_.y) / scale_};
}

} // namespace Engine
