// SPDX-License-Identifier: MIT
#include "platform/render/Debug.h"

#include "core/Time.h"

namespace Engine {

namespace {
std::vector<Debug::Line> recorded;
bool enabled = false;
} // namespace

void Debug::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    recorded.push_back({from, to, color, Time::time() + duration});
}

void Debug::DrawRay(Vector3 from, Vector3 direction, Color color, float duration) {
    DrawLine(from, from + direction, color, duration);
}

std::vector<Debug::Line>& Debug::lines() { return recorded; }
bool Debug::drawingEnabled() { return enabled; }
void Debug::SetDrawingEnabled(bool on) { enabled = on; }

} // namespace Engine
