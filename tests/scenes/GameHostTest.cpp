// SPDX-License-Identifier: MIT
// One run of the game in this process, as the browser's page drives it: Start, a Step per frame, Stop.
#include "GameHost.h"

#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/time/Time.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/render/SdlRenderer.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace Perch;
using Perch::Testing::TempDirectory;

// Every test plays the game folder from the source tree but keeps its data inside its own
// temporary directory, so no test sees what another stored. The paths point into that directory,
// so it has to outlive the host.
RunOptions Options(const TempDirectory& dir) {
    RunOptions o;
    o.game = std::string(PERCH_SOURCE_DIR) + "/game";
    o.data = dir / "data";
    return o;
}

TEST(GameHostTest, StepsUntilTheFrameCountAndStopsCleanly) {
    const TempDirectory dir("perch-host");
    RunOptions o = Options(dir);
    o.frames = 5;
    o.dumpObjects = dir / "objects.json";
    {
        GameHost host;
        ASSERT_TRUE(host.Start(o));
        EXPECT_TRUE(host.problems().empty()) << Engine::ProblemLines(host.problems());
        // Start makes the host's runtime the process's current one. The check after Stop sees it
        // gone again, which is what lets the next test start a run of its own.
        EXPECT_EQ(Engine::Runtime::Current(), &host.runtime());
        EXPECT_NE(host.runtime().Service<Engine::LogSink>(), nullptr) << "the run logs to its own console sink";
        // The loop counts only the calls that return true, so the count starts at 1 for the call
        // that returns false. With five frames, four calls return true and the fifth returns
        // false: 1 + 4 = 5.
        int steps = 1;
        while (host.Step()) ++steps;
        EXPECT_EQ(steps, 5);
        EXPECT_EQ(Engine::Time::frameCount(), 5);
        EXPECT_FALSE(host.Step()) << "no frame runs past the count";
        EXPECT_EQ(host.Stop(), 0);
        EXPECT_EQ(host.Stop(), 0) << "a second Stop changes nothing";
        EXPECT_EQ(Engine::Runtime::Current(), nullptr) << "the run, and its log, go with Stop";
    }
    EXPECT_TRUE(std::filesystem::file_size(dir / "objects.json") > 0) << "Stop writes the outputs asked for";
}

TEST(GameHostTest, AQuitEndsTheSteps) {
    const TempDirectory dir("perch-host");
    // The script line gives a frame number and then a command. The unnamed stream closes at the
    // end of the statement, so the whole file is on disk before Start reads it.
    std::ofstream(dir / "quit.input") << "3 quit\n";
    RunOptions o = Options(dir);
    o.input = dir / "quit.input";
    GameHost host;
    ASSERT_TRUE(host.Start(o));
    // No frame count is set here, so the script's quit has to end the loop: two calls return true
    // and the third returns false.
    int steps = 1;
    while (host.Step()) ++steps;
    EXPECT_EQ(steps, 3) << "frames 1 to 3, the last the one that quits";
    EXPECT_EQ(Engine::Time::frameCount(), 3);
    EXPECT_EQ(host.Stop(), 0);
}

// A failed start keeps its reasons as records, each also logged, and leaves a host that stops cleanly.
TEST(GameHostTest, AFailedStartKeepsItsProblemsAndStopsSafely) {
    const TempDirectory dir("perch-host");
    const struct {
        const char* what;
        // The lambdas below capture nothing, so they convert to a plain function pointer. Whatever
        // they need comes in as arguments.
        void (*change)(RunOptions&, const TempDirectory&);
        // What the first record says.
        const char* problem;
    } cases[] = {
        {"no game", [](RunOptions& o, const TempDirectory& d) { o.game = d / "nothing"; }, "build.json: no game folder \""},
        {"no such scene", [](RunOptions& o, const TempDirectory&) { o.scene = "NoSuchScene"; }, "no scene \"NoSuchScene\" in "},
        {"an unreadable input script", [](RunOptions& o, const TempDirectory& d) { o.input = d / "missing.input"; },
         "missing.input: cannot read the input script: file not found"},
        {"a home scene that cannot load",
         [](RunOptions& o, const TempDirectory&) { o.game = std::string(PERCH_SOURCE_DIR) + "/tests/scenes/check/TemplateField"; },
         "templates/Worm.json:2:71: Worm (/object/components/0/conditon): unknown field \"conditon\" of "
         "CounterConditionEvent, did you mean \"condition\"? (placed by scenes/Home.json:1:16)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions o = Options(dir);
        c.change(o, dir);
        auto owned = std::make_unique<Engine::CaptureLogSink>();
        // The reference is taken before ownership moves to the host. Moving the pointer leaves the
        // sink where it is, so the reference holds for as long as the host keeps the sink.
        const Engine::CaptureLogSink& log = *owned;
        GameHost host(std::move(owned));
        EXPECT_FALSE(host.Start(o));
        ASSERT_FALSE(host.problems().empty());
        // A substring is enough, because some records also carry paths of the temporary directory,
        // which the table cannot know.
        EXPECT_NE(host.problems().front().ToString().find(c.problem), std::string::npos)
            << host.problems().front().ToString();
        // Each record is a line of the log, after the run's context.
        const std::vector<std::string> errors = log.Texts(Engine::LogKind::Error);
        for (const Engine::ContentProblem& p : host.problems())
            EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                    [&](const std::string& line) { return line.ends_with(p.ToString()); }))
                << p.ToString();
        EXPECT_FALSE(host.Step());
        // Stop reports the failed start as 1, and a second call gives the same answer.
        EXPECT_EQ(host.Stop(), 1);
        EXPECT_EQ(host.Stop(), 1);
        EXPECT_EQ(Engine::Runtime::Current(), nullptr);
        EXPECT_FALSE(host.Start(o)) << "a host runs once";
    }
}

TEST(GameHostTest, AWindowedRunHoldsTheSoundDeviceUntilItStops) {
    const TempDirectory dir("perch-host");
    // A window nobody sees, and a sound device that plays into a file.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The drivers are chosen through the environment, so both must be set before the window and
    // the run open their devices.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir / "played.raw").c_str(), 1);
    std::vector<Engine::ContentProblem> problems;
    auto window = Engine::SdlRenderer::OpenWindow("test", 270, 480, problems);
    ASSERT_TRUE(window) << Engine::ProblemLines(problems);
    RunOptions o = Options(dir);
    o.frames = 3;
    {
        GameHost host;
        ASSERT_TRUE(host.Start(o, std::move(window)));
        // GTEST_SKIP returns from the test, so the checks on who holds the device run only where
        // the run has opened one.
        if (!host.runtime().Service<Engine::AudioSystem>()->heard()) GTEST_SKIP() << "no disk audio driver";
        EXPECT_FALSE(Engine::Mixer::OpenDevice(problems)) << "one run at a time holds the device";
        while (host.Step()) {}
        EXPECT_EQ(host.Stop(), 0);
    }
    // The refused OpenDevice above may have left records, which would otherwise show up in the
    // message below.
    problems.clear();
    EXPECT_TRUE(Engine::Mixer::OpenDevice(problems)) << "the device goes with the run's audio: " << Engine::ProblemLines(problems);
    // The environment belongs to the whole process, so code that runs later here would otherwise
    // pick the disk driver again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
