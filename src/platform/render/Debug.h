// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "core/math/Vector3.h"

#include <cstdint>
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
        /// The frame it was recorded in.
        int64_t frame = 0;
        bool oneFrame = false;
    };

    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::White(), float duration = 0);
    static void DrawRay(Vector3 from, Vector3 direction, Color color = Color::White(), float duration = 0);

    /// The recorded lines; the renderer reads them and drops the expired ones.
    static std::vector<Line>& lines();
    /// Drops the lines whose time is up: those past their duration, and one-frame lines of earlier frames. The
    /// renderer calls it after each frame; recording calls it too once the list has doubled, so a run that draws
    /// nothing keeps a bounded list.
    static void DropExpired();
    static bool drawingEnabled();
    static void SetDrawingEnabled(bool on);
};

} // namespace Engine
