// SPDX-License-Identifier: MIT
#include "platform/sdk/AdSimulation.h"

#include "core/log/Log.h"
#include "platform/application/Application.h"

#include <cmath>

namespace Engine {

namespace {
std::optional<AdFill> ParseFill(std::string_view s) {
    if (s == "fill") return AdFill::Fill;
    if (s == "nofill") return AdFill::NoFill;
    if (s == "error") return AdFill::Error;
    return std::nullopt;
}

std::optional<AdViewer> ParseViewer(std::string_view s) {
    if (s == "watch") return AdViewer::Watch;
    if (s == "skip") return AdViewer::Skip;
    if (s == "close") return AdViewer::Close;
    return std::nullopt;
}

// A setting that is present but unusable keeps the default and says so, naming the file and the setting.
void Problem(std::string_view key, std::string_view expected) {
    Log::Errorf("build.json: /settings/{}: expected {}", key, expected);
}

double Seconds(std::string_view key, double fallback) {
    if (!BuildSettings::Has(key)) return fallback;
    const double v = BuildSettings::GetNumber(key, std::nan(""));
    if (std::isfinite(v) && v >= 0) return v;
    Problem(key, "a number of seconds, 0 or more");
    return fallback;
}

template <class T>
T Choice(std::string_view key, std::optional<T> (*parse)(std::string_view), std::string_view choices, T fallback) {
    if (!BuildSettings::Has(key)) return fallback;
    if (auto v = parse(BuildSettings::GetString(key))) return *v;
    Problem(key, choices);
    return fallback;
}
} // namespace

AdSimulation AdSimulation::FromBuildSettings() {
    AdSimulation s;
    s.latency = Seconds("adSimulationLatency", s.latency);
    s.duration = Seconds("adSimulationDuration", s.duration);
    s.refill = Seconds("adSimulationRefill", s.refill);
    s.fill = Choice("adSimulationFill", &ParseFill, "\"fill\", \"nofill\" or \"error\"", s.fill);
    s.viewer = Choice("adSimulationViewer", &ParseViewer, "\"watch\", \"skip\" or \"close\"", s.viewer);
    return s;
}

bool AdSimulation::Apply(std::string_view mode) {
    if (mode == "slow") {
        fill = AdFill::Fill;
        latency = kSlowLatency;
        return true;
    }
    if (auto f = ParseFill(mode)) {
        fill = *f;
        return true;
    }
    if (auto v = ParseViewer(mode)) {
        viewer = *v;
        return true;
    }
    return false;
}

} // namespace Engine
