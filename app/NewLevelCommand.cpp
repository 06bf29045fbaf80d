// SPDX-License-Identifier: MIT
#include "NewLevelCommand.h"

#include "ArgumentNumbers.h"
#include "GameTypes.h"
#include "JsonTextEditor.h"

#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/GameContent.h"
#include "session/LevelRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Perch {

namespace fs = std::filesystem;
using namespace Engine;

namespace {

// Adds a level at the end of a game by copying an existing level's scene and then editing the JSON
// files that count or describe levels. The command surveys the game three times: before the edits
// for the counts and JSON places they need, once the scene is listed to find the new level's
// progress key, and at the end for the problems to report. Argument checks come before the first
// write, so a rejected number leaves the game's files as they were. Each edit is saved before the
// next survey reads the files again, and finished steps gather in a list that is printed after the
// last edit.
struct Survey {
    Management::LevelRules rules;
    std::vector<ContentProblem> problems;
    int scenes = 0;
};

// CheckGame fills the rules while it collects the problems; the scene count comes from a separate
// read of the build settings. Nothing is kept between calls, so a survey shows the files as they
// are on disk at that moment.
std::unique_ptr<Survey> SurveyGame(const fs::path& game) {
    auto s = std::make_unique<Survey>();
    s->problems = CheckGame(game, &s->rules);
    GameContent content(game);
    content.ReadBuildSettings();
    s->scenes = static_cast<int>(content.scenePaths().size());
    return s;
}

int Fail(std::string message) { return CommandFailed("new-level", std::move(message), 1); }

std::string SceneOf(int level) { return fmt::format("scenes/Level{}.json", level); }

} // namespace

int RunNewLevelCommand(const CommandLine& cl) {
    if (cl.words.size() != 1) return Fail("give the new level's number: perch new-level N [--from K]");
    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
    const fs::path game = cl.Get("game", "game");
    std::error_code ec;
    if (!fs::is_regular_file(game / "build.json", ec))
        return Fail(fmt::format("no game in {}: it has no build.json (give the game folder with --game DIR)",
                                fs::absolute(game).string()));
    auto before = SurveyGame(game);
    // This is a reference into the first survey, so `before` must stay alive to the last edit. Its
    // counts and pointers describe the game as it was before the new scene was listed.
    const auto& home = before->rules.home();
    if (!home) return Fail(fmt::format("{} has no level grid: its home scene holds no LevelManager", game.string()));
    // Scenes from firstLevelSceneID on count as levels: 12 scenes with the first level at build
    // index 2 make 10 levels, so the only number accepted next is 11. The floor of 0 covers a
    // first level index past the end of the list.
    const int count = std::max(before->scenes - home->firstLevelSceneID, 0);
    const auto n = ParseWholeNumber(cl.words[0], 1, std::numeric_limits<int>::max());
    if (!n || *n != count + 1)
        return Fail(fmt::format("the new level is number {}: {} has {} levels, numbered by their place in build.json's "
                                "scene list, and a level put between them would take over the stored progress of "
                                "every later one",
                                count + 1, game.string(), count));
    const int level = static_cast<int>(*n);
    int from = count;
    if (cl.Has("from")) {
        const auto k = ParseWholeNumber(cl.Get("from"), 1, count);
        if (!k) return Fail(fmt::format("--from needs a level number from 1 to {}, got \"{}\"", count, cl.Get("from")));
        from = static_cast<int>(*k);
    }
    // With no level yet, `from` is 0 and would point before the first level, so the command stops
    // here, ahead of any write.
    if (count == 0) return Fail("there is no level to copy: add the first level's scene to build.json by hand");
    std::vector<std::string> done;

    // The scene: a copy of level K, listed after the last level.
    auto build = JsonTextEditor::Open(game / "build.json");
    // Level K sits at build index firstLevelSceneID + K - 1: with the first level at index 2,
    // level 3 is /scenes/4. A failed open and a missing entry both become an empty string, which
    // the length test below catches.
    const std::string source = build ? build->ValueText(fmt::format("/scenes/{}", home->firstLevelSceneID + from - 1))
                                           .value_or("")
                                     : "";
    if (source.size() < 2) return Fail("build.json's scene list cannot be read");
    // ValueText gives the raw JSON text, quotes included, so the first and last characters are cut
    // off to get the path.
    const std::string sourcePath = source.substr(1, source.size() - 2);
    const std::string scene = SceneOf(level);
    // The target is tested before the copy so that a scene file which is present but not listed is
    // never overwritten.
    if (fs::exists(game / scene, ec)) return Fail(fmt::format("{} exists already; move it away or list it in build.json", scene));
    fs::copy_file(game / sourcePath, game / scene, ec);
    if (ec) return Fail(fmt::format("cannot copy {} to {}: {}", sourcePath, scene, ec.message()));
    done.push_back(fmt::format("{}: a copy of level {} ({})", scene, from, sourcePath));
    // The insertion follows the last listed scene and brings its own comma. The new build index is
    // therefore the old scene count, 12 in a list that held 12, which is where level 11 belongs
    // when level 1 is at index 2.
    if (!build->InsertAfter(fmt::format("/scenes/{}", before->scenes - 1), fmt::format(", \"{}\"", scene)) || !build->Save())
        return Fail("cannot add the scene to build.json");
    done.push_back(fmt::format("build.json: \"{}\" added to the scene list (build index {})", scene, before->scenes));

    // The level data: an entry like level K's.
    if (!home->dataPath.empty() && static_cast<int>(home->dataWorms.size()) == count) {
        auto data = JsonTextEditor::Open(game / home->dataPath);
        const auto entry = data ? data->ValueText(fmt::format("/levels/{}", from - 1)) : std::nullopt;
        if (!entry || !data->InsertAfter(fmt::format("/levels/{}", count - 1), ", " + *entry) || !data->Save())
            return Fail(fmt::format("cannot add level {}'s entry to {}", level, home->dataPath));
        done.push_back(fmt::format("{}: entry {} added, {} as level {}'s", home->dataPath, level, *entry, from));
    }

    // What only a look at the new level tells: its progress key, and the grid's height for one more item.
    auto after = SurveyGame(game);
    // The copied scene still carries level K's key, and without a new one both levels would store
    // their worms in the same place. The loop picks the new scene by path and skips it when its
    // progress is not stored.
    for (const auto& l : after->rules.levels()) {
        if (l.path != scene || !l.stored) continue;
        auto text = JsonTextEditor::Open(game / scene);
        const std::string store = l.storePointer;
        if (!text || !text->Replace(store + "/key", fmt::format("\"{}\"", level)) ||
            !text->Replace(store + "/keyFormat", "\"Progress_{0}\"") ||
            !text->Save())
            return Fail(fmt::format("cannot set the progress key of {}", scene));
        done.push_back(fmt::format("{}: its worms stored as \"Progress_{}\"", scene, level));
    }
    // The home scene gets a new levelCount only if it already had one above 0.
    if (home->levelCount > 0) {
        auto text = JsonTextEditor::Open(game / home->path);
        if (!text || !text->Replace(home->pointer + "/levelCount", std::to_string(level)) || !text->Save())
            return Fail(fmt::format("cannot set levelCount in {}", home->path));
        done.push_back(fmt::format("{}: levelCount {}", home->path, level));
    }
    // The grid grows only when its present height cannot hold one more level. The spare space it
    // had below the old levels is kept: a height of 1000 where 980 was needed leaves a margin of
    // 20, so a new need of 1180 gives 1200.
    if (const auto& grid = home->grid; grid && grid->contentHeight < grid->Needed(level)) {
        const float margin = std::max(grid->contentHeight - grid->Needed(count), 0.0f);
        const float height = std::ceil(grid->Needed(level) + margin);
        // The home scene is opened anew because the levelCount step may just have saved it; an
        // editor opened earlier would write the old count back.
        auto text = JsonTextEditor::Open(game / home->path);
        if (!text || !text->Replace(grid->contentPointer + "/1", fmt::format("{:g}", height)) || !text->Save())
            return Fail(fmt::format("cannot set the level grid's height in {}", home->path));
        done.push_back(fmt::format("{}: the level grid's content made {:g} pixels high for {} levels", home->path, height, level));
    }

    // A stand-in preview, so the home screen shows something until the previews are drawn again.
    const fs::path previews = game / "resources/Levels/Previews";
    const fs::path preview = previews / fmt::format("{}.png", from);
    // A preview is optional: a missing source, an existing target or a failed copy leaves out the
    // line in the summary and does not fail the command.
    if (fs::is_regular_file(preview, ec) && !fs::exists(previews / fmt::format("{}.png", level), ec)) {
        fs::copy_file(preview, previews / fmt::format("{}.png", level), ec);
        if (!ec)
            done.push_back(fmt::format("resources/Levels/Previews/{}.png: level {}'s preview until scripts/make-previews "
                                       "--game {} {} draws its own",
                                       level, from, game.string(), level));
    }

    fmt::print("perch new-level: level {} added to {}\n", level, game.string());
    for (const auto& d : done) fmt::print("  {}\n", d);
    auto check = SurveyGame(game);
    // Every error of the game, and the new scene's warnings.
    std::vector<ContentProblem> shown;
    for (const auto& p : check->problems)
        if (p.file == scene || !p.warning) shown.push_back(p);
    std::fputs(ProblemLines(shown).c_str(), stderr);
    // Warnings are printed but do not count here; an error in any file of the game makes the exit
    // status 1, although the level stays added.
    const size_t errors = std::count_if(shown.begin(), shown.end(), [](const auto& p) { return !p.warning; });
    if (errors > 0) return Fail(fmt::format("level {} was added, but {} has problems (above)", level, game.string()));
    fmt::print("Edit {} (perch play --game {} --scene Level{} --level {} --watch shows it as you save), then prove it "
               "winnable with perch solve --level {} --game {} --out {}\n",
               scene, game.string(), level, level, level, game.string(),
               (game / fmt::format("replays/Level{}.input", level)).string());
    return 0;
}

} // namespace Perch
