// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/math/Color.h"
#include "core/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Lines for looking at what the game does, kept for their duration in scaled seconds and drawn only when debug
/// drawing is on (perch run/play --debug-draw); otherwise recording one costs a vector append. A service of the
/// runtime, so a run's lines go with it; where a run has none, lines are dropped.
class Debug : public RuntimeService {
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

    explicit Debug(bool drawing = false) : drawing_(drawing) {}

    /// Records a line in the current run.
    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::White(), float duration = 0);
    static void DrawRay(Vector3 from, Vector3 direction, Color color = Color::White(), float duration = 0);
    /// Whether the current run draws its lines.
    static bool drawingEnabled();
    static void SetDrawingEnabled(bool on);
    /// The current run's recorded lines; none without a run.
    static std::span<const Line> lines();

    /// Drops the lines whose time is up: those past their duration, and one-frame lines of earlier frames. The
    /// renderer calls it after each frame; recording calls it too once the list has doubled, so a run that draws
    /// nothing keeps a bounded list.
    void DropExpired();
    const std::vector<Line>& recorded() const { return recorded_; }
    bool drawing() const { return drawing_; }

private:
    void Record(const Line& line);

    std::vector<Line> recorded_;
    // The list's length after the last drop; recording drops again when it has doubled.
    size_t keptAfterDrop_ = 0;
    bool drawing_;
};

} // namespace Engine
