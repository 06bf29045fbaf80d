// SPDX-License-Identifier: MIT
#include "platform/render/Debug.h"

#include "core/time/Time.h"

#include <algorithm>

namespace Engine {

namespace {
// Holds debug lines in the runtime's Debug service. The static calls look that service up, and
// without one they record nothing and answer empty or false. Record also drops expired lines, so
// the list shrinks without a renderer.
constexpr size_t kFirstDrop = 256;
} // namespace

void Debug::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    if (Debug* d = Service<Debug>()) d->Record({from, to, color, Time::time() + duration, Time::frameCount(), duration <= 0});
}

void Debug::DrawRay(Vector3 from, Vector3 direction, Color color, float duration) {
    DrawLine(from, from + direction, color, duration);
}

void Debug::Record(const Line& line) {
    // With 300 lines kept by the last drop the next comes at 600; with 100 kept, at 256.
    if (recorded_.size() >= std::max(kFirstDrop, 2 * keptAfterDrop_)) DropExpired();
    recorded_.push_back(line);
}

void Debug::DropExpired() {
    const double now = Time::time();
    const int64_t frame = Time::frameCount();
    // One-frame lines go by frame number: one recorded in frame 7 survives until a drop in frame
    // 8.
    std::erase_if(recorded_, [now, frame](const Line& l) { return l.oneFrame ? l.frame < frame : l.until < now; });
    keptAfterDrop_ = recorded_.size();
}

std::span<const Debug::Line> Debug::lines() {
    const Debug* d = Service<Debug>();
    return d ? std::span<const Line>(d->recorded_) : std::span<const Line>();
}

bool Debug::drawingEnabled() {
    const Debug* d = Service<Debug>();
    return d && d->drawing_;
}

void Debug::SetDrawingEnabled(bool on) {
    if (Debug* d = Service<Debug>()) d->drawing_ = on;
}

} // namespace Engine
