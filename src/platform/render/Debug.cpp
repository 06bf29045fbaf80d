// SPDX-License-Identifier: MIT
#include "platform/render/Debug.h"

#include "core/time/Time.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Debug::Line> recorded;
// The list's length after the last drop; recording drops again when it has doubled.
size_t keptAfterDrop = 0;
bool enabled = false;
constexpr size_t kFirstDrop = 256;
} // namespace

void Debug::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    if (recorded.size() >= std::max(kFirstDrop, 2 * keptAfterDrop)) DropExpired();
    recorded.push_back({from, to, color, Time::time() + duration, Time::frameCount(), duration <= 0});
}

void Debug::DrawRay(Vector3 from, Vector3 direction, Color color, float duration) {
    DrawLine(from, from + direction, color, duration);
}

void Debug::DropExpired() {
    const double now = Time::time();
    const int64_t frame = Time::frameCount();
    std::erase_if(recorded, [now, frame](const Line& l) { return l.oneFrame ? l.frame < frame : l.until < now; });
    keptAfterDrop = recorded.size();
}

std::vector<Debug::Line>& Debug::lines() { return recorded; }
bool Debug::drawingEnabled() { return enabled; }
void Debug::SetDrawingEnabled(bool on) { enabled = on; }

} // namespace Engine
