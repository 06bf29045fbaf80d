// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/time/DateTime.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/CounterConditionEvent.h"

#include <string>

/// Reports the start and the end of the active scene's level to the analytics reporter, with the level, the
/// outcome, the play time since this component was made and the worms collected, and sends them at once.
class LevelAnalytics : public Engine::Component {
public:
    /// The level's worm counter.
    Engine::Ref<Events::CounterConditionEvent> counter;

    void Awake() override;
    void Start() override { LvlStart(); }

    /// "level_start" with the level (the active scene's build index minus 1).
    void LvlStart();
    /// "level_finish" with level, result, time (the seconds part of the play time, 0 to 59) and progress ("2/3").
    void LvlFinished(std::string result);

    static void Describe(Engine::TypeBuilder<LevelAnalytics>& t);

private:
    Engine::DateTime date;
};
