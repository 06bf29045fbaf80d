// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "HeadlessPlay.h"

#include "core/scene/ContentProblem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Perch {

/// How a search taps.
enum class TapStrategy {
    /// Any taps at any time: runs, pauses, flutters.
    Any,
    /// Only the wall climb: a run of hops to one side, quick alternating taps up the wall there, a run of hops
    /// across, and once more; no waiting, no riding. A level about a mechanic must stop it.
    Climb,
};

struct SolveOptions {
    std::filesystem::path game = "game";
    int level = 1;
    /// Plays tried before giving up.
    int attempts = 6000;
    uint32_t seed = 1;
    TapStrategy strategy = TapStrategy::Any;
    /// Objects of the level (paths from its root) switched off at its first frame: a level whose mechanic lies on
    /// the only way through cannot be won without it.
    std::vector<std::string> without;
};

struct SolveResult {
    /// A winning replay was found (and checked by playing it once more from a fresh game).
    bool won = false;
    /// Plays run, the check included.
    int attempts = 0;
    int worms = 0;
    int wormsInLevel = 0;
    /// The winning replay: the way into the level from a fresh game, the taps and the quit.
    ReplayScript replay;
    /// Why the search could not run (the game or the level cannot be loaded); empty otherwise.
    std::vector<Engine::ContentProblem> problems;
};

/// Searches level N of a game, headless, for taps that win it from a fresh game, with as many worms as it can
/// find. Cells of the bird's position and worms are archived with the earliest taps that reach them; each attempt
/// replays a cell's taps and goes on from there with random ones. Deterministic for a seed.
SolveResult SolveLevel(const SolveOptions& options);

/// The replay file's text: comments saying what it is and what it collects, then the script.
std::string ReplayText(const SolveResult& result, int level, const std::string& description);

/// `perch solve --level N [--game DIR] [--out FILE] [--attempts N] [--seed N] [--strategy any|climb] [--without PATHS]`.
int RunSolveCommand(const CommandLine& cl);

} // namespace Perch
