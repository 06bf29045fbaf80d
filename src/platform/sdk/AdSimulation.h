// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"
#include "core/scene/ContentProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the simulated ad networks answer to a load request.
enum class AdFill { Fill, NoFill, Error };
/// What the simulated viewer does with a shown ad: watches it to the end, skips it at half time, or closes it
/// at once.
enum class AdViewer { Watch, Skip, Close };

/// How the simulated ad networks behave in a run: from build settings, overridable per run.
struct AdSimulation {
    /// Real seconds from a load request to its answer.
    double latency = 0.5;
    AdFill fill = AdFill::Fill;
    AdViewer viewer = AdViewer::Watch;
    /// Real seconds a shown ad runs.
    double duration = 5;
    /// Real seconds the placement network takes to have a placement ready again after it was shown: longer
    /// than a manager's usual re-request delay, as fetching a new video is.
    double refill = 5;
    /// In a window the player closes the test card; headless the viewer setting decides.
    bool interactive = false;

    /// The build settings "adSimulationLatency", "adSimulationFill" (fill, nofill, error), "adSimulationViewer"
    /// (watch, skip, close), "adSimulationDuration" and "adSimulationRefill"; defaults for the missing ones, and
    /// for unusable ones after an error line naming the setting.
    static AdSimulation FromBuildSettings();
    /// The same from a build list's "settings" object, each unusable setting a problem of build.json; `perch
    /// check` reports them as the run does.
    static AdSimulation FromSettings(const Json& settings, std::vector<ContentProblem>& problems);
    /// Applies a run's mode: "fill", "nofill", "error", "slow" (filled after a long wait), or a viewer "watch",
    /// "skip", "close". Answers false for anything else.
    bool Apply(std::string_view mode);

    /// Latency of the "slow" mode, real seconds.
    static constexpr double kSlowLatency = 10;
};

} // namespace Engine
