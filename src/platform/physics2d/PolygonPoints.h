// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

#include <box2d/b2_math.h>

#include <vector>

namespace Engine::PolygonPoints {

/// Whether Box2D can make a polygon of these points: at least three of them, apart by more than its weld
/// distance, not on one line.
bool Solid(const std::vector<b2Vec2>& points);

} // namespace Engine::PolygonPoints
