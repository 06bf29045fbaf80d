// SPDX-License-Identifier: MIT
#include "analytics/LevelAnalytics.h"

#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"
#include "platform/sdk/AnalyticsReporter.h"

#include <cmath>

namespace {
// Sends one report when a level starts and one when it finishes, each flushed at once. Awake
// stores the time that LvlFinished later subtracts from the current time, and Start sends the
// first report. Both reports take the level from the active scene's build index, so index 3 is
// reported as level 2.
int32_t Level() { return Engine::SceneManager::Current().GetActiveScene().buildIndex() - 1; }
} // namespace

void LevelAnalytics::Awake() { date = Engine::Time::Now(); }

void LevelAnalytics::LvlStart() {
    Engine::AnalyticsReporter* reporter = Engine::Service<Engine::AnalyticsReporter>();
    if (!reporter) return;
    reporter->Report("level_start", {{"level", Level()}});
    reporter->Flush();
}

void LevelAnalytics::LvlFinished(std::string result) {
    Engine::AnalyticsReporter* reporter = Engine::Service<Engine::AnalyticsReporter>();
    Events::CounterConditionEvent* worms = counter.Get();
    // The finish report needs the worm counter as well as the reporter; if either is absent,
    // nothing is sent.
    if (!reporter || !worms) return;
    // Truncation drops the fraction before the remainder is taken below: 125.9 seconds become 125,
    // and 125 % 60 reports 5.
    const auto wholeSeconds = static_cast<int64_t>(std::trunc(Engine::Time::Now().SecondsSince(date)));
    reporter->Report("level_finish", {{"level", Level()},
                                      {"result", std::move(result)},
                                      {"time", static_cast<int32_t>(wholeSeconds % 60)},
                                      {"progress", std::to_string(worms->Counter()) + "/3"}});
    reporter->Flush();
}

void LevelAnalytics::Describe(Engine::TypeBuilder<LevelAnalytics>& t) {
    t.Field("counter", &LevelAnalytics::counter).Doc("The level's worm counter");
    t.Operation<&LevelAnalytics::LvlStart>("LvlStart").Doc("\"level_start\" with the level (the active scene's build index minus 1)");
    t.Operation<&LevelAnalytics::LvlFinished>("LvlFinished").Doc("\"level_finish\" with level, result, time (the seconds part of the play time, 0 to 59) and progress (\"2/3\")");
}
