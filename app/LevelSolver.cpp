// SPDX-License-Identifier: MIT
#include "LevelSolver.h"

#include "ArgumentNumbers.h"

#include "core/frame/Runtime.h"
#include "core/frame/StopRequest.h"
#include "core/object/SceneObject.h"
#include "core/scene/ContentFile.h"
#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "session/LevelItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <tuple>

namespace Perch {

using namespace Engine;
using Tap = ReplayScript::Tap;

namespace {

// Frames a winning replay runs past the win, so the completion dialog and the stored progress settle.
constexpr int kFramesAfterWin = 120;
// Frames from the level's first frame within which a way in from the home screen must have loaded it.
constexpr int kLongestWayIn = 120;
// The archive's cells: squares of this side, a little more than the bird's diameter.
constexpr float kCell = 0.5f;
// Frames of random taps an attempt adds to the cell it starts from, and frames it watches after its last tap.
constexpr int kExploreFrames = 150;
// Climb, which does not start from a cell, waits twice as long as this.
constexpr int kSettleFrames = 90;

// The object's path as input scripts name it: "Name[i]" where siblings share its name.
std::string ScriptPath(const SceneObject& o) {
    std::string step = o.name();
    const auto& siblings = o.parent() ? o.parent()->children() : o.scene()->roots();
    // Index is the object's place among the siblings that share its name, and same is how many
    // there are. Among Wall, Bird, Wall the last becomes "Wall[1]", while Bird needs no index.
    int index = 0, same = 0;
    for (const auto& s : siblings) {
        if (s->name() != o.name()) continue;
        if (s.get() == &o) index = same;
        ++same;
    }
    if (same > 1) step += fmt::format("[{}]", index);
    return o.parent() ? ScriptPath(*o.parent()) + "/" + step : step;
}

// Searches depth first and takes only an item that is active in the hierarchy, as the path found
// is going to be clicked.
const SceneObject* FindLevelItem(const SceneObject& o, int level) {
    if (const auto* item = o.GetComponent<UI::LevelItem>(); item && o.activeInHierarchy() && item->LevelID() == level) return &o;
    for (const auto& c : o.children())
        if (const SceneObject* found = FindLevelItem(*c, level)) return found;
    return nullptr;
}

// How a script's play stood at the last frame that ran. It keeps these defaults when the game
// could not start.
struct Play {
    bool won = false;
    bool lost = false;
    int frame = 0;
    int worms = 0;
    int wormsInLevel = 0;
};

/// Plays a script to its end (or maxFrames), calling watch after each frame; watch answers false to stop.
template <class Watch>
Play RunScript(const SolveOptions& o, const std::filesystem::path& scratch, const std::string& text, int maxFrames,
               std::vector<ContentProblem>& problems, Watch&& watch) {
    HeadlessPlay play(o.game, scratch, text);
    Play out;
    if (!play.ok()) {
        problems.insert(problems.end(), play.problems().begin(), play.problems().end());
        return out;
    }
    // The frame is checked before the step, so watch sees frames 1 to maxFrames and none beyond.
    while (play.state().frame < maxFrames && play.Step()) {
        const PlayState& s = play.state();
        // Won and lost count only inside a level, because the play state keeps their old values
        // after the level has been left.
        out = {s.inLevel && s.won, s.inLevel && s.lost, s.frame, s.worms, s.wormsInLevel};
        if (!watch(play)) break;
    }
    if (!play.ok()) problems.insert(problems.end(), play.problems().begin(), play.problems().end());
    return out;
}

// The way from a fresh game's home screen into the level: the level's own replay's, when it has one; else a
// click on the level's grid item, its unlock when the start view offers one, and play.
std::vector<std::string> WayIn(const SolveOptions& o, const std::filesystem::path& scratch,
                               std::vector<ContentProblem>& problems) {
    const auto own = ReadTextFile(o.game / "replays" / fmt::format("Level{}.input", o.level));
    if (own) {
        // Only the replay's prefix is used, not its taps or quit. A replay without a prefix falls
        // through to the search of the home screen.
        ReplayScript r = ReplayScript::Parse(*own);
        if (!r.prefix.empty()) return r.prefix;
    }
    std::string item;
    // An empty script leaves the home screen untouched. Two frames are allowed for the item to
    // appear, and the play stops once it is found.
    RunScript(o, scratch, "", 2, problems, [&](HeadlessPlay& p) {
        for (const auto& root : p.runtime().scenes().GetActiveScene().roots())
            if (const SceneObject* found = FindLevelItem(*root, o.level)) item = ScriptPath(*found);
        return item.empty();
    });
    if (!problems.empty()) return {};
    if (item.empty()) {
        problems.push_back({"", "", fmt::format("the home screen has no item for level {}", o.level)});
        return {};
    }
    std::vector<std::string> way = {"2 click " + item};
    bool unlock = false;
    // Plays the click on frame 2 and looks at the start view right after it. The value from the
    // last frame stands, so it tells what the click brought up.
    RunScript(o, scratch, way[0] + "\n", 2, problems, [&](HeadlessPlay& p) {
        const SceneObject* button = p.runtime().scenes().FindObject("Canvas/StartView/Unlock");
        unlock = button && button->activeInHierarchy();
        return true;
    });
    // The unlock button asks for a watched video; a replay unlocks at once, as the shipped replays do.
    if (unlock) way.push_back("3 call Canvas/StartView LevelStartView Unlock");
    // Frame 4 leaves frame 3 free for the unlock, which has to come before play.
    way.push_back("4 click Canvas/StartView/Play");
    return way;
}

// Whether the replay, played to its quit, completes the level without dying.
bool Holds(const SolveOptions& o, const std::filesystem::path& scratch, const ReplayScript& r,
           std::vector<ContentProblem>& problems) {
    // The replay must have a quit, since it sets the length of the play. Watching stops at the
    // first death, so one that comes after the win still fails the replay.
    const Play p = RunScript(o, scratch, r.Text(), *r.quit, problems, [](HeadlessPlay& play) { return !play.state().lost; });
    return problems.empty() && p.won && !p.lost;
}

// The quickest way found so far to one small square of the level with a given number of worms.
// Playing its taps again up to its frame brings the bird back there, which is what lets an attempt
// build on earlier ones.
struct Cell {
    std::vector<Tap> taps;
    int frame = 0;
    int worms = 0;
    // From the bird to the goal, taken at the frame kept above.
    float distance = 0;
    // How many attempts started from here.
    int chosen = 0;
    // How many frames were spent here over all attempts, so a bird that rests in a cell raises it
    // quickly.
    int seen = 0;
};

// Looks for taps that win the level, by one of two strategies that share the random source, the
// way in and the rule for keeping a win. It holds the options and the scratch path by reference,
// so both must outlive it.
class Search {
public:
    Search(const SolveOptions& o, const std::filesystem::path& scratch, ReplayScript way, int start)
        : o_(o), scratch_(scratch), way_(std::move(way)), start_(start), random_(o.seed) {}

    SolveResult Run() {
        SolveResult result;
        if (o_.strategy == TapStrategy::Climb) Climb(result);
        else Explore(result);
        return result;
    }

    // Filled by the plays of the search. Any entry ends the run, and the caller must look here
    // before trusting the result.
    std::vector<ContentProblem> problems;

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

    // The way in has no quit of its own, so a play of this text is limited by the frame count
    // given to RunScript.
    std::string Script(const std::vector<Tap>& taps) const {
        ReplayScript r = way_;
        r.taps = taps;
        return r.Text();
    }

    // A better win: more worms, then sooner.
    static bool Better(const Play& p, const SolveResult& best) {
        // The kept quit lies 120 frames after its win, so the subtraction gives back the winning
        // frame. With a quit at 1020, an equal number of worms must be reached before frame 900 to
        // be better.
        return !best.won || p.worms > best.worms || (p.worms == best.worms && p.frame < best.replay.quit.value_or(0) - kFramesAfterWin);
    }

    void Keep(const Play& p, const std::vector<Tap>& taps, SolveResult& best) {
        if (!p.won || p.lost || !Better(p, best)) return;
        ReplayScript replay = way_;
        // Taps after the winning frame did nothing for the win, and could disturb the frames that
        // follow it.
        for (const Tap& t : taps)
            if (t.frame <= p.frame) replay.taps.push_back(t);
        replay.quit = p.frame + kFramesAfterWin;
        // A replay must not die after its win either, up to its quit.
        ++best.attempts;
        if (!Holds(o_, scratch_, replay, problems)) return;
        best.won = true;
        best.worms = p.worms;
        best.wormsInLevel = p.wormsInLevel;
        best.replay = replay;
    }

    // Random taps after frame from: quick flutters, runs to one side, hops and pauses, as a player mixes them.
    void AddRandomTaps(std::vector<Tap>& taps, int from, int frames) {
        int frame = from;
        // Goes on with the side of the last tap, so a run to one side can continue across the cell
        // it starts from.
        bool right = taps.empty() ? Chance(0.5) : taps.back().right;
        while (true) {
            const int kind = Uniform(0, 9);
            // Four times in ten the gap is 3 to 10 frames, four times in ten 10 to 32, and twice
            // in ten 32 to 100.
            const int gap = kind < 4 ? Uniform(3, 10) : kind < 8 ? Uniform(10, 32) : Uniform(32, 100);
            frame += gap;
            if (frame > from + frames) break;
            if (Chance(0.5)) right = !right;
            taps.push_back({frame, right});
        }
    }

    // Draws a cell at random in proportion to its weight. The pointer stays valid while new cells
    // are added, since a map does not move its entries.
    Cell* Pick() {
        double total = 0;
        weights_.clear();
        for (auto& [key, c] : cells_) {
            // Favours cells seldom chosen or seen, with more worms and nearer the goal. With 1
            // worm, distance 3 and 3 frames seen, a cell never chosen weighs (1 + 0.25) * 4 / 4 =
            // 1.25; after 3 choices it weighs 0.75.
            const double w = (1.0 / std::sqrt(1.0 + c.chosen) + 0.5 / std::sqrt(1.0 + c.seen)) * (1 + c.worms) * (1 + c.worms) /
                             (1.0 + c.distance);
            weights_.push_back(w);
            total += w;
        }
        double r = std::uniform_real_distribution<double>(0, total)(random_);
        size_t i = 0;
        for (auto& [key, c] : cells_) {
            // Walks the cells in the order their weights were stored. The last cell takes whatever
            // rounding leaves over, so a draw at the very end still finds one.
            if (r < weights_[i] || i + 1 == weights_.size()) return &c;
            r -= weights_[i++];
        }
        return nullptr;
    }

    // Each attempt picks a known cell, replays its taps, adds random ones and records the cells it
    // passes through. What one attempt reaches is thus a starting point for later ones.
    void Explore(SolveResult& best) {
        // The level's start, with no taps. The worm count of -1 keeps it apart from a real cell at
        // 0, 0 without worms. Its huge distance makes it a rare choice once other cells exist, but
        // as the first entry it is sure to be picked.
        cells_[{0, 0, -1}] = Cell{{}, start_, 0, 1e9f};
        int winsAt = -1;
        for (int attempt = 0; attempt < o_.attempts; ++attempt) {
            ++best.attempts;
            Cell* from = Pick();
            ++from->chosen;
            // Copied because the play below may find a quicker way into this same cell and rewrite
            // its taps and frame.
            std::vector<Tap> taps = from->taps;
            const int fromFrame = from->frame;
            AddRandomTaps(taps, fromFrame, kExploreFrames);
            const int last = taps.empty() ? fromFrame : std::max(fromFrame, taps.back().frame);
            const Play p = RunScript(o_, scratch_, Script(taps), last + kSettleFrames, problems, [&](HeadlessPlay& play) {
                const PlayState& s = play.state();
                // Up to this frame the play only repeats a known path, which must not add to the
                // seen counts again.
                if (s.frame <= fromFrame || !s.inLevel) return true;
                // A frame that ends the game is not recorded: nothing could be continued from it.
                if (s.lost || s.won) return false;
                // Rounds down rather than towards zero: x = -0.2 gives cell -1 and x = 0.2 gives
                // cell 0, where a plain cast would put both in 0.
                const std::tuple<int, int, int> key{static_cast<int>(std::floor(s.bird.x / kCell)),
                                                    static_cast<int>(std::floor(s.bird.y / kCell)), s.worms};
                auto [it, fresh] = cells_.try_emplace(key);
                Cell& c = it->second;
                ++c.seen;
                // A quicker arrival replaces the old taps. The worm count is part of the key, so
                // this never trades worms for speed.
                if (fresh || s.frame < c.frame) {
                    c.taps.clear();
                    for (const Tap& t : taps)
                        if (t.frame <= s.frame) c.taps.push_back(t);
                    c.frame = s.frame;
                    c.worms = s.worms;
                    c.distance = (s.bird - s.goal).Magnitude();
                }
                return true;
            });
            if (!problems.empty()) return;
            Keep(p, taps, best);
            // Remembers the first attempt with a kept win. If that was attempt 100, the search
            // goes on to attempt 700 at the latest, or stops once the kept win has all the worms.
            if (best.won && winsAt < 0) winsAt = attempt;
            // Once won, a search goes on for as long again (at most its budget) to find the worms it missed.
            if (best.won && (best.worms >= best.wormsInLevel || attempt >= 2 * winsAt + 500)) return;
        }
    }

    // To one wall, up it by quick alternating taps, across, and once more; its parameters drawn at random.
    void Climb(SolveResult& best) {
        for (int attempt = 0; attempt < o_.attempts; ++attempt) {
            ++best.attempts;
            std::vector<Tap> taps;
            int frame = start_ + Uniform(1, 20);
            // Each leg draws its own wall and gaps, so the second may lead back across or go on to
            // the same side.
            for (int leg = 0; leg < 2; ++leg) {
                const bool wall = Chance(0.5);
                const int hopGap = Uniform(12, 30);
                // The frame moves on after each tap, so the next phase starts one gap after the
                // last tap of this one.
                for (int i = Uniform(0, 6); i > 0; --i, frame += hopGap) taps.push_back({frame, wall});
                const int climbGap = Uniform(3, 9);
                // Alternates sides as the count runs down. The last tap, at i = 1, always points
                // away from the wall, which leads into the crossing.
                for (int i = Uniform(4, 60); i > 0; --i, frame += climbGap) taps.push_back({frame, (i % 2 == 0) == wall});
                const int crossGap = Uniform(6, 30);
                for (int i = Uniform(1, 8); i > 0; --i, frame += crossGap) taps.push_back({frame, !wall});
            }
            const Play p = RunScript(o_, scratch_, Script(taps), frame + 2 * kSettleFrames, problems, [](HeadlessPlay& play) {
                return !(play.state().inLevel && (play.state().lost || play.state().won));
            });
            if (!problems.empty()) return;
            Keep(p, taps, best);
            // Unlike Explore, this stops at the first win that holds, however many worms it has.
            if (best.won) return;
        }
    }

    const SolveOptions& o_;
    const std::filesystem::path& scratch_;
    ReplayScript way_;
    int start_;
    std::mt19937 random_;
    // Keyed by the cell's column, its row and the worms collected.
    std::map<std::tuple<int, int, int>, Cell> cells_;
    std::vector<double> weights_;
};

// Leaves out each tap, from the last, that the win does not need (same worms or more): a random search taps far
// more than a player would.
void Simplify(const SolveOptions& o, const std::filesystem::path& scratch, SolveResult& found) {
    // Going from the last tap to the first keeps the remaining indices right: leaving out tap 5
    // does not move taps 0 to 4.
    for (size_t i = found.replay.taps.size(); i-- > 0;) {
        ReplayScript fewer = found.replay;
        fewer.taps.erase(fewer.taps.begin() + static_cast<std::ptrdiff_t>(i));
        ++found.attempts;
        std::vector<ContentProblem> problems;
        const Play p = RunScript(o, scratch, fewer.Text(), *fewer.quit, problems, [](HeadlessPlay& play) {
            return !(play.state().inLevel && (play.state().lost || play.state().won));
        });
        if (!problems.empty() || !p.won || p.lost || p.worms < found.worms) continue;
        // Without the tap the win may come at another frame, so the quit is set anew and the
        // shorter replay is checked up to it.
        fewer.quit = p.frame + kFramesAfterWin;
        ++found.attempts;
        if (Holds(o, scratch, fewer, problems)) found.replay = fewer;
    }
}

} // namespace

SolveResult SolveLevel(const SolveOptions& o) {
    SolveResult result;
    ScratchFolder scratch("perch-solve");
    if (!scratch.ok()) {
        result.problems.push_back({"", "", "cannot make a temporary folder"});
        return result;
    }
    ReplayScript way;
    way.prefix = WayIn(o, scratch.path(), result.problems);
    if (!result.problems.empty()) return result;
    // The level's first frame: the search's taps come after it.
    int start = 0;
    int lastWayIn = 0;
    // The frame of the latest action on the way in. If that is 4, the level has until frame 124 to
    // load.
    for (const std::string& line : way.prefix) lastWayIn = std::max(lastWayIn, std::atoi(line.c_str()));
    RunScript(o, scratch.path(), way.Text(), lastWayIn + kLongestWayIn, result.problems, [&](HeadlessPlay& p) {
        // Other levels do not count, so a way in that leads elsewhere leaves start at 0 and is
        // reported below.
        if (p.state().inLevel && p.state().scene == o.level) start = p.state().frame;
        return start == 0;
    });
    if (!result.problems.empty()) return result;
    if (start == 0) {
        result.problems.push_back({"", "", fmt::format("the way in from the home screen does not start level {}", o.level)});
        return result;
    }
    // Takes the objects away on the frame after the level appears. As part of the prefix, these
    // calls are in each attempt and in the replay that is written out.
    for (const std::string& path : o.without) way.prefix.push_back(fmt::format("{} call \"{}\" SceneObject SetActive false", start + 1, path));
    if (!o.without.empty()) {
        // Every object named must be there: a misspelt one would prove nothing.
        std::string missing;
        // Looks at frame start, one frame before the calls above run, so the objects are still as
        // the level loaded them.
        RunScript(o, scratch.path(), way.Text(), start, result.problems, [&](HeadlessPlay& p) {
            if (p.state().frame < start) return true;
            for (const std::string& path : o.without)
                if (!p.runtime().scenes().FindObject(path) && missing.empty()) missing = path;
            return false;
        });
        if (!missing.empty()) result.problems.push_back({"", "", fmt::format("level {} has no object \"{}\"", o.level, missing)});
        if (!result.problems.empty()) return result;
    }
    Search search(o, scratch.path(), way, start);
    SolveResult found = search.Run();
    if (!search.problems.empty()) {
        found.problems = search.problems;
        return found;
    }
    if (!found.won) return found;
    Simplify(o, scratch.path(), found);
    // The replay as written, played once more from a fresh game to its quit, decides what it collects.
    ++found.attempts;
    std::vector<ContentProblem> problems;
    const Play check = RunScript(o, scratch.path(), found.replay.Text(), *found.replay.quit, problems, [](HeadlessPlay&) { return true; });
    found.won = problems.empty() && check.won && !check.lost;
    // The count comes from this last play, as it is what the replay text states as expected.
    found.worms = check.worms;
    return found;
}

std::string ReplayText(const SolveResult& r, int level, const std::string& description) {
    std::string out = fmt::format("# Level {}: {}\n# expect: worms {}\n", level, description, r.worms);
    out += "# From a fresh game: pick the level on the home grid, unlock it if it needs more worms, play it.\n";
    // Two copies split the replay, one with the way in and one with the taps and quit, so that a
    // comment can stand between them. Parse drops the comments, so the text reads back as one
    // replay.
    ReplayScript taps = r.replay;
    taps.prefix.clear();
    ReplayScript way = r.replay;
    way.taps.clear();
    way.quit.reset();
    out += way.Text();
    out += "# The level loads after the way in; its first tap starts the game.\n";
    out += taps.Text();
    return out;
}

// Answers 0 for a win, 1 for a problem, 2 for a bad option, 3 when the attempts ran out without a
// win, and 128 plus the signal number after a stop.
int RunSolveCommand(const CommandLine& cl) {
    SolveOptions o;
    if (cl.Has("game")) o.game = cl.Get("game");
    const auto level = ParseWholeNumber(cl.Get("level"), 1, std::numeric_limits<int>::max());
    if (!level) return CommandFailed("solve", fmt::format("--level needs a level number from 1, got \"{}\"", cl.Get("level")), 2);
    o.level = static_cast<int>(*level);
    if (cl.Has("attempts")) {
        const auto n = ParseWholeNumber(cl.Get("attempts"), 1, 100000000);
        if (!n)
            return CommandFailed("solve", fmt::format("--attempts needs a whole number from 1, got \"{}\"", cl.Get("attempts")), 2);
        o.attempts = static_cast<int>(*n);
    }
    if (cl.Has("seed")) {
        const auto n = ParseWholeNumber(cl.Get("seed"), 0, std::numeric_limits<uint32_t>::max());
        if (!n) return CommandFailed("solve", fmt::format("--seed needs a whole number, got \"{}\"", cl.Get("seed")), 2);
        o.seed = static_cast<uint32_t>(*n);
    }
    if (cl.Has("strategy")) {
        const std::string s = cl.Get("strategy");
        if (s == "climb") o.strategy = TapStrategy::Climb;
        else if (s != "any") return CommandFailed("solve", fmt::format("--strategy needs any or climb, got \"{}\"", s), 2);
    }
    if (cl.Has("without")) {
        std::istringstream paths(cl.Get("without"));
        // Commas separate the paths, so a path cannot contain one. Empty pieces, as from a
        // trailing comma, are skipped.
        for (std::string path; std::getline(paths, path, ',');)
            if (!path.empty()) o.without.push_back(path);
    }
    if (!std::filesystem::exists(o.game / "build.json"))
        return CommandFailed(
            "solve", fmt::format("no game in {} (no {} there)", o.game.string(), (o.game / "build.json").string()), 1);
    const SolveResult r = SolveLevel(o);
    if (!r.problems.empty()) {
        std::fputs(ProblemLines(r.problems, fmt::format("perch solve: level {}: ", o.level)).c_str(), stderr);
        return StopRequest::requested() ? 128 + std::max(StopRequest::cause(), 0) : 1;
    }
    if (!r.won) {
        fmt::print("perch solve: level {}: no win found in {} attempts\n", o.level, r.attempts);
        return 3;
    }
    fmt::print("perch solve: level {}: won with {}/{} worms in {} attempts\n", o.level, r.worms, r.wormsInLevel, r.attempts);
    const std::string text = ReplayText(r, o.level, fmt::format("found by perch solve in {} attempts", r.attempts));
    // Without --out the replay follows the summary line on standard output.
    if (!cl.Has("out")) {
        fmt::print("{}", text);
        return 0;
    }
    std::vector<ContentProblem> problems;
    if (!ContentFile::WriteNamed(cl.Get("out"), text, problems)) {
        std::fputs(ProblemLines(problems, "perch solve: cannot write ").c_str(), stderr);
        return 1;
    }
    return 0;
}

} // namespace Perch
