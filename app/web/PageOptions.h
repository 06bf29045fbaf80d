// SPDX-License-Identifier: MIT
#pragma once

#include "RunOptions.h"

#include "core/scene/ContentProblem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Perch {

/// What the browser's page was asked for in its address's query: the same runs as `perch run`, named by the
/// page's parameters ("?input=replays/Level7.input&trace=1", "?scene=Level1&level=1&clock=fixed&frames=120").
/// With an input script the page is in test mode: the run is headless, from a fresh data directory in memory,
/// as fast as the browser allows, its trace on the console; without one the game plays on the page's canvas
/// with the player's stored progress.
struct PageOptions {
    RunOptions run;
    /// An input script was given: headless, fresh data, frames as fast as they go.
    bool test = false;
    /// Frames advance by the run's dt whatever the real time, so frame N looks as natively (screenshots).
    bool fixedClock = false;
    /// Prints what the data directory's store holds when the game starts ("stored {...}" on the console).
    bool showStored = false;

    /// Reads a query string ("a=1&b=x%20y", with or without its leading '?'); unknown parameters and bad values
    /// answer false with a problem naming them (and no file). Paths are inside the game's folder: an absolute one
    /// or one with ".." is refused.
    static bool FromQuery(std::string_view query, PageOptions& out, std::vector<Engine::ContentProblem>& problems);
};

} // namespace Perch
