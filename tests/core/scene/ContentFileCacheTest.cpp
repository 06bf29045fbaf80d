// SPDX-License-Identifier: MIT
#include "core/scene/ContentFileCache.h"

#include "core/scene/SceneTestTypes.h"

#include "core/scene/GameContent.h"

#include <gtest/gtest.h>

#include "support/Recorder.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> out;
    for (const ContentProblem& p : problems) out.push_back(p.ToString());
    return out;
}

class ContentFileCacheTest : public RuntimeTest {
protected:
    ContentFileCacheTest() : game_("perch-file-cache") {
        RegisterSceneTestTypes();
        fs::create_directories(game_ / "scenes");
        fs::create_directories(game_ / "templates");
        Write("build.json", R"({"scenes": ["scenes/Home.json"]})");
        // One template placed twice, faulty where it is placed; a faulty scene object; a template placed nowhere.
        Write("scenes/Home.json", "{ \"objects\": [\n"
                                  "  { \"template\": \"templates/Panel.json\" },\n"
                                  "  { \"template\": \"templates/Panel.json\", \"name\": \"Second\" },\n"
                                  "  { \"name\": \"Score\",\n"
                                  "    \"components\": [ { \"component\": \"Counter\", \"count\": \"three\" } ] } ] }\n");
        Write("templates/Panel.json", "{ \"object\": { \"name\": \"Panel\",\n"
                                      "  \"components\": [ { \"component\": \"Counter\", \"conut\": 1 } ] } }\n");
        Write("templates/Loose.json", "{ \"object\": { \"name\": \"Loose\",\n"
                                      "  \"components\": [\n"
                                      "    { \"component\": \"Counter\", \"mode\": \"Sideways\" } ] } }\n");
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(game_ / path) << text; }

    Perch::Testing::TempDirectory game_;
};

// A check reads each file once: the loaders, the walk over placements and the places of the problems all go
// through one cache. With every JSON file on disk made unreadable as JSON after a first check through a cache, a
// second check through it finds the same problems at the same lines, so nothing of the check reads any of them
// again; a check from disk sees the change.
TEST_F(ContentFileCacheTest, ACheckReadsEachFileOnce) {
    ContentFileCache files(game_);
    const std::vector<std::string> expected = {
        "templates/Panel.json:2:54: Panel (/object/components/0/conut): unknown field \"conut\" of Counter, did you "
        "mean \"count\"? (placed by scenes/Home.json:2:3, scenes/Home.json:3:3)",
        "scenes/Home.json:5:56: Score (/objects/2/components/0/count): expected an integer, got the string \"three\"",
        "templates/Loose.json:3:39: Loose (/object/components/0/mode): unknown value \"Sideways\"",
    };
    EXPECT_EQ(Lines(CheckGame(files)), expected);
    EXPECT_EQ(files.filesRead(), 4u);

    for (const char* path : {"build.json", "scenes/Home.json", "templates/Panel.json", "templates/Loose.json"})
        Write(path, "not JSON");
    EXPECT_EQ(Lines(CheckGame(files)), expected);
    EXPECT_EQ(files.filesRead(), 4u);
    const std::string malformed = ": malformed JSON at line 1, column 2: syntax error while parsing value - invalid "
                                  "literal; last read: 'no'";
    EXPECT_EQ(Lines(CheckGame(game_.Path())), (std::vector<std::string>{"build.json" + malformed,
                                                                         "templates/Loose.json" + malformed,
                                                                         "templates/Panel.json" + malformed}));
}

// A file that cannot be read or parsed answers the problems of its first read each time it is asked for.
TEST_F(ContentFileCacheTest, AFaultyFileAnswersItsProblemsEachTime) {
    Write("templates/Broken.json", "{ \"object\": ");
    ContentFileCache files(game_);
    for (int i = 0; i < 2; ++i) {
        std::vector<ContentProblem> problems;
        EXPECT_EQ(files.Document("templates/Broken.json", problems), nullptr);
        EXPECT_EQ(files.Text("templates/None.json", problems), nullptr);
        EXPECT_EQ(files.Document("../outside.json", problems), nullptr);
        EXPECT_EQ(Lines(problems),
                  (std::vector<std::string>{
                      "templates/Broken.json: malformed JSON at line 1, column 13: syntax error while parsing value - "
                      "unexpected end of input; expected '[', '{', or a literal",
                      "templates/None.json: file not found",
                      "../outside.json: leads out of the game folder: paths stay inside it"}));
    }
}

} // namespace
} // namespace Engine::Testing
