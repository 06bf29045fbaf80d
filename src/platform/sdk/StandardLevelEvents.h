// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/StandardLevelEventsSink.h"

namespace Engine {

/// What game code calls to report level events: forwards to the installed sink (the perch command installs a
/// journal in the player's data directory), else drops them. Main thread only.
class StandardLevelEvents {
public:
    /// Installs the sink reports go to (not owned; it must outlive its installation). Null restores the default.
    static void SetCurrent(StandardLevelEventsSink* sink);
    /// The sink reports go to; never null.
    static StandardLevelEventsSink& Current();

    static void LevelStart(int level) { Current().LevelStart(level); }
    static void LevelComplete(int level) { Current().LevelComplete(level); }
    static void LevelFail(int level) { Current().LevelFail(level); }
};

} // namespace Engine
