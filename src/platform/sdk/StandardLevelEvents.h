// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/StandardLevelEventsSink.h"

namespace Engine {

/// What game code calls to report level events: forwards to the current run's sink, else drops them, so that a
/// test or tool that loads game scenes never writes into a player's data directory. Main thread only.
class StandardLevelEvents {
public:
    static void LevelStart(int level) {
        if (StandardLevelEventsSink* s = Service<StandardLevelEventsSink>()) s->LevelStart(level);
    }
    static void LevelComplete(int level) {
        if (StandardLevelEventsSink* s = Service<StandardLevelEventsSink>()) s->LevelComplete(level);
    }
    static void LevelFail(int level) {
        if (StandardLevelEventsSink* s = Service<StandardLevelEventsSink>()) s->LevelFail(level);
    }
};

} // namespace Engine
