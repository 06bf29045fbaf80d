// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "core/math/Vector3.h"

#include <vector>

namespace Engine {

/// Lines for looking at what the game does, kept for their duration in scaled seconds and drawn only when debug
/// drawing is on (perch run/play --debug-draw); otherwise recording one costs a vector append.
class Debug {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        /// Scaled time after which the line is dropped; a duration of 0 keeps it for one drawn frame.
        double until;
    };

    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::White(), float duration = 0);
    static void DrawRay(Vector3 from, Vector3 direction, Color color = Color::White(), float duration = 0);

    /// The recorded lines; the renderer reads them and drops the expired ones.
    static std::vector<Line>& lines();
    static bool drawingEnabled();
    static void SetDrawingEnabled(bool on);
};

} // namespace Engine
