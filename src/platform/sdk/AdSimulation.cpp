// SPDX-License-Identifier: MIT
#include "platform/sdk/AdSimulation.h"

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

double NonNegative(double v, double fallback) { return std::isfinite(v) && v >= 0 ? v : fallback; }
} // namespace

AdSimulation AdSimulation::FromBuildSettings() {
    AdSimulation s;
    s.latency = NonNegative(BuildSettings::GetNumber("adSimulationLatency", s.latency), s.latency);
    s.duration = NonNegative(BuildSettings::GetNumber("adSimulationDuration", s.duration), s.duration);
    s.refill = NonNegative(BuildSettings::GetNumber("adSimulationRefill", s.refill), s.refill);
    if (auto f = ParseFill(BuildSettings::GetString("adSimulationFill"))) s.fill = *f;
    if (auto v = ParseViewer(BuildSettings::GetString("adSimulationViewer"))) s.viewer = *v;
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
