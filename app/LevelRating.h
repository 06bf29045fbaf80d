// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Perch {

struct RateOptions {
    std::filesystem::path game = "game";
    /// One level only; none: every level with a replay.
    std::optional<int> level;
    /// The largest shifts tried, in frames.
    std::vector<int> jitter = {0, 1, 2, 4, 8};
    int trials = 12;
    uint32_t seed = 1;
};

/// How often one level's replay still wins with its taps shifted: wins[i] of trials at jitter[i].
struct LevelRate {
    int level = 0;
    std::vector<int> wins;
};

/// Plays each level's game/replays/LevelN.input `trials` times per shift k, every tap moved by a whole number of
/// frames drawn evenly from -k to k (never before the level's first frame), from a fresh game, and counts the
/// plays that complete the level without dying. Deterministic for a seed. An unreadable replay or a game that
/// cannot be played is a problem.
std::vector<LevelRate> RateLevels(const RateOptions& options, std::vector<Engine::ContentProblem>& problems);

/// The table `perch rate` prints: one row a level, "wins/trials" per shift.
std::string RateTable(const RateOptions& options, const std::vector<LevelRate>& rates);

/// `perch rate [--game DIR] [--level N] [--jitter K,K,...] [--trials N] [--seed N]`.
int RunRateCommand(const CommandLine& cl);

} // namespace Perch
