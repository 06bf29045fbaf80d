// SPDX-License-Identifier: MIT
#include "platform/sdk/AdSimulation.h"

#include "core/registry/Json.h"
#include "core/scene/GameContent.h"
#include "platform/application/Application.h"

#include <cmath>

namespace Engine {

namespace {
// Turns JSON settings and run mode words into the values that steer the simulated ads. The two
// parsers map exact, case-sensitive words to enum values and serve both paths: the settings
// reader, which records a problem and falls back, and the run mode, which just answers false.
// Settings are meant as the base, with a mode then changing only the fields it concerns.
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

// Reads the settings, and names each one that is present but unusable, which keeps its default.
class SettingsReader {
public:
    // Keeps references to both arguments, so they must outlive the reader.
    SettingsReader(const Json& settings, std::vector<ContentProblem>& problems) : settings_(settings), problems_(problems) {}

    double Seconds(const std::string& key, double fallback) {
        const Json* v = Find(key);
        if (!v) return fallback;
        // The type is tested before the number is read, and infinite, NaN or negative values are
        // refused: -1 adds a problem and yields the fallback.
        if (v->is_number() && std::isfinite(v->get<double>()) && v->get<double>() >= 0) return v->get<double>();
        Problem(key, "a number of seconds, 0 or more");
        return fallback;
    }

    template <class T>
    T Choice(const std::string& key, std::optional<T> (*parse)(std::string_view), std::string_view choices, T fallback) {
        const Json* v = Find(key);
        if (!v) return fallback;
        if (v->is_string())
            if (auto parsed = parse(v->get_ref<const std::string&>())) return *parsed;
        // A value that is not a string and a string the parser does not know both end here.
        Problem(key, choices);
        return fallback;
    }

private:
    const Json* Find(const std::string& key) const {
        // Settings that are not an object count as having no keys, so every value keeps its
        // default and no problem is added.
        if (!settings_.is_object()) return nullptr;
        const auto it = settings_.find(key);
        return it == settings_.end() ? nullptr : &*it;
    }
    void Problem(const std::string& key, std::string_view expected) {
        problems_.push_back({"build.json", "/settings/" + key, "expected " + std::string(expected)});
    }

    const Json& settings_;
    std::vector<ContentProblem>& problems_;
};
} // namespace

AdSimulation AdSimulation::FromSettings(const Json& settings, std::vector<ContentProblem>& problems) {
    AdSimulation s;
    SettingsReader read(settings, problems);
    // The struct's own initial values serve as the fallbacks, so the defaults are written in one
    // place.
    s.latency = read.Seconds("adSimulationLatency", s.latency);
    s.duration = read.Seconds("adSimulationDuration", s.duration);
    s.refill = read.Seconds("adSimulationRefill", s.refill);
    s.fill = read.Choice("adSimulationFill", &ParseFill, "\"fill\", \"nofill\" or \"error\"", s.fill);
    s.viewer = read.Choice("adSimulationViewer", &ParseViewer, "\"watch\", \"skip\" or \"close\"", s.viewer);
    return s;
}

AdSimulation AdSimulation::FromBuildSettings() {
    std::vector<ContentProblem> problems;
    AdSimulation s = FromSettings(GameContent::Settings(), problems);
    // A setting that is present but unusable keeps the default and says so, naming the file and the setting.
    ReportProblems(problems);
    return s;
}

// Modes accumulate when applied in turn: "slow" and then "skip" leaves a latency of 10 seconds, a
// filled request and a viewer who skips. An unknown word changes nothing.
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
