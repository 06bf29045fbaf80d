// SPDX-License-Identifier: MIT
#include "LevelRating.h"

#include "ArgumentNumbers.h"
#include "HeadlessPlay.h"

#include "core/frame/StopRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <regex>
#include <sstream>

namespace Perch {

namespace {

// Whether the script, played from a fresh game to its quit, completes a level without dying.
bool Wins(const std::filesystem::path& game, const std::filesystem::path& scratch, const ReplayScript& r,
          std::vector<Engine::ContentProblem>& problems) {
    HeadlessPlay play(game, scratch, r.Text());
    if (!play.ok()) {
        problems.insert(problems.end(), play.problems().begin(), play.problems().end());
        return false;
    }
    // Without a quit the play gets 600 frames after its last tap to finish: a last tap at frame
    // 900 gives an end at 1500. With no taps either, it ends at frame 600.
    const int end = r.quit.value_or(r.taps.empty() ? 600 : r.taps.back().frame + 600);
    while (play.state().frame < end && play.Step())
        if (play.state().inLevel && play.state().lost) return false;
    // A play that started well can still fail on the way, when a stop signal arrives. Its problem
    // must reach the caller, or the signal would pass for a lost trial.
    if (!play.ok()) problems.insert(problems.end(), play.problems().begin(), play.problems().end());
    return play.state().inLevel && play.state().won;
}

// Answers a copy with each tap moved by its own draw from -k to k; the prefix keeps its frames,
// since the way into the level must still work.
ReplayScript Shifted(const ReplayScript& r, int k, std::mt19937& random) {
    ReplayScript out = r;
    // A tap before the level's first frame would land on the home screen.
    int firstLevelFrame = 1;
    // Reads the frame number that starts each prefix line. With "4 click Canvas/StartView/Play" as
    // the last one, no tap may come before frame 5.
    for (const std::string& line : r.prefix) firstLevelFrame = std::max(firstLevelFrame, std::atoi(line.c_str()) + 1);
    std::uniform_int_distribution<int> shift(-k, k);
    for (auto& t : out.taps) t.frame = std::max(firstLevelFrame, t.frame + shift(random));
    // Shifts can make two taps change places: taps at 100 and 102 may become 103 and 99. Taps that
    // land on the same frame keep their old order.
    std::stable_sort(out.taps.begin(), out.taps.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    // The quit moves by the full k, so even a tap moved as late as possible has at least as many
    // frames after it as before.
    if (out.quit) *out.quit += k;
    return out;
}

std::vector<int> LevelsWithReplays(const std::filesystem::path& game) {
    std::vector<int> levels;
    std::error_code ec;
    static const std::regex name(R"(Level(\d+)\.input)");
    // With the error code, a missing replays folder gives an empty list instead of an exception,
    // and the caller reports that there are no replays.
    for (const auto& e : std::filesystem::directory_iterator(game / "replays", ec)) {
        std::smatch m;
        const std::string file = e.path().filename().string();
        if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
    }
    // Directory entries come in no promised order; sorting gives the table the same rows in the
    // same order each time.
    std::sort(levels.begin(), levels.end());
    return levels;
}

} // namespace

std::vector<LevelRate> RateLevels(const RateOptions& o, std::vector<Engine::ContentProblem>& problems) {
    std::vector<LevelRate> rates;
    ScratchFolder scratch("perch-rate");
    if (!scratch.ok()) {
        problems.push_back({"", "", "cannot make a temporary folder"});
        return rates;
    }
    const std::vector<int> levels = o.level ? std::vector<int>{*o.level} : LevelsWithReplays(o.game);
    if (levels.empty()) problems.push_back({"", "", fmt::format("no replays in {}", (o.game / "replays").string())});
    for (int level : levels) {
        const auto file = o.game / "replays" / fmt::format("Level{}.input", level);
        const auto text = ReadTextFile(file);
        if (!text) {
            problems.push_back({"", "", fmt::format("cannot read {}", file.string())});
            return rates;
        }
        const ReplayScript replay = ReplayScript::Parse(*text);
        LevelRate rate{level, {}};
        // For seed 1, level 2 and shift 4 the generator below starts from 7919 + 262 + 4 = 8185,
        // whatever other levels or shifts are asked for.
        for (int k : o.jitter) {
            // Each level and shift draws from its own sequence, so rating one level alone gives its row of the table.
            std::mt19937 random(o.seed * 7919u + static_cast<uint32_t>(level) * 131u + static_cast<uint32_t>(k));
            int wins = 0;
            for (int t = 0; t < o.trials; ++t) {
                wins += Wins(o.game, scratch.path(), Shifted(replay, k, random), problems) ? 1 : 0;
                // The first problem ends the whole rating. The level in progress is not added, so
                // each row in the result has a count for every shift.
                if (!problems.empty()) return rates;
                // Unshifted, every trial is the same play.
                if (k == 0) {
                    // One play stands for all of them: with 12 trials, a win counts as 12 and a
                    // loss as 0.
                    wins *= o.trials;
                    break;
                }
            }
            rate.wins.push_back(wins);
        }
        rates.push_back(rate);
    }
    return rates;
}

std::string RateTable(const RateOptions& o, const std::vector<LevelRate>& rates) {
    std::string out = "level";
    // The label is built first and then padded as one piece to six characters, so that headings
    // and "wins/trials" cells line up.
    for (int k : o.jitter) out += fmt::format(" {:>6}", fmt::format("k={}", k));
    out += "\n";
    for (const LevelRate& r : rates) {
        out += fmt::format("{:>5}", r.level);
        for (int w : r.wins) out += fmt::format(" {:>6}", fmt::format("{}/{}", w, o.trials));
        out += "\n";
    }
    return out;
}

int RunRateCommand(const CommandLine& cl) {
    RateOptions o;
    if (cl.Has("game")) o.game = cl.Get("game");
    // Reads one whole-number option. It reports a bad value itself, so the callers just return
    // status 2.
    auto whole = [&](const char* name, int64_t min, int64_t max) -> std::optional<int64_t> {
        const auto n = ParseWholeNumber(cl.Get(name), min, max);
        if (!n)
            CommandFailed("rate", fmt::format("--{} needs a whole number from {}, got \"{}\"", name, min, cl.Get(name)), 2);
        return n;
    };
    if (cl.Has("level")) {
        const auto n = whole("level", 1, std::numeric_limits<int>::max());
        if (!n) return 2;
        o.level = static_cast<int>(*n);
    }
    if (cl.Has("trials")) {
        const auto n = whole("trials", 1, 100000);
        if (!n) return 2;
        o.trials = static_cast<int>(*n);
    }
    if (cl.Has("seed")) {
        const auto n = whole("seed", 0, std::numeric_limits<uint32_t>::max());
        if (!n) return 2;
        o.seed = static_cast<uint32_t>(*n);
    }
    if (cl.Has("jitter")) {
        // The shifts given replace the default list; they are not added to it.
        o.jitter.clear();
        std::istringstream in(cl.Get("jitter"));
        for (std::string k; std::getline(in, k, ',');) {
            const auto n = ParseWholeNumber(k, 0, 600);
            if (!n)
                return CommandFailed("rate",
                                     fmt::format("--jitter needs frame counts from 0 to 600 separated by commas, got \"{}\"",
                                                 cl.Get("jitter")),
                                     2);
            o.jitter.push_back(static_cast<int>(*n));
        }
    }
    if (!std::filesystem::exists(o.game / "build.json"))
        return CommandFailed(
            "rate", fmt::format("no game in {} (no {} there)", o.game.string(), (o.game / "build.json").string()), 1);
    std::vector<Engine::ContentProblem> problems;
    const auto rates = RateLevels(o, problems);
    // A stop signal gives the shell's usual status of 128 plus its number, so SIGINT (2) ends with
    // 130; other problems end with 1. No table is printed in either case.
    if (!problems.empty())
        return CommandFailed("rate", problems,
                             Engine::StopRequest::requested() ? 128 + std::max(Engine::StopRequest::cause(), 0) : 1);
    fmt::print("{}", RateTable(o, rates));
    return 0;
}

} // namespace Perch
