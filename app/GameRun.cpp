// SPDX-License-Identifier: MIT
#include "GameRun.h"

#include "AllocationCount.h"
#include "ArgumentNumbers.h"
#include "GameHost.h"
#include "GameTypes.h"

#include "core/time/DateTime.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/ValueType.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/ContentLimits.h"
#include "core/scene/GameContent.h"
#include "platform/physics2d/PhysicsSettings.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sdk/AdSimulation.h"
#include "session/LevelRules.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>
#include <thread>

namespace Perch {

using namespace Engine;

namespace {

// A window without vsync is paced to this frame time.
constexpr std::chrono::duration<double> kWindowFrame{1.0 / 60.0};

// The longest frame step a run takes: more would tunnel every body through the level.
constexpr double kLongestDt = 1.0;
// No phone screen is larger; a larger image is only memory spent.
constexpr int64_t kLargestScreen = ContentLimits::kScreenSide;

} // namespace

// Reads the options in a fixed order and stops at the first bad one, with one problem added and
// false answered; o then keeps what was set before it, so a caller should not run with it. An
// option that is absent mostly leaves o's own value alone, but the scene and the plain switches
// (trace, watch, debug-draw, profile) are assigned on every call.
bool ReadRunOptions(const CommandLine& cl, RunOptions& o, std::vector<ContentProblem>& problems) {
    const auto fail = [&](std::string message) {
        problems.push_back({"", "", std::move(message)});
        return false;
    };
    if (!cl.words.empty()) return fail("unexpected argument \"" + cl.words[0] + "\"");
    if (cl.Has("game")) o.game = cl.Get("game");
    o.scene = cl.Get("scene");
    // An empty scene means build index 0 to GameHost, so an option given without a value would
    // quietly start the first scene.
    if (o.scene.empty() && cl.Has("scene")) return fail("--scene needs a build index or a scene name");
    if (cl.Has("level")) {
        const auto level = ParseWholeNumber(cl.Get("level"), 1, std::numeric_limits<int>::max());
        if (!level) return fail("--level needs a level number from 1, got \"" + cl.Get("level") + "\"");
        o.level = static_cast<int>(*level);
    }
    if (cl.Has("frames")) {
        // 0 is a valid count: GameHost::Start still loads the first scene, Step then runs nothing,
        // and Stop still writes the outputs.
        const auto frames = ParseWholeNumber(cl.Get("frames"), 0, std::numeric_limits<int>::max());
        if (!frames) return fail("--frames needs a whole number of frames from 0 to 2147483647, got \"" + cl.Get("frames") + "\"");
        o.frames = static_cast<int>(*frames);
    }
    if (cl.Has("dt")) {
        const auto dt = ParseFiniteNumber(cl.Get("dt"));
        // The step must lie above 0 and may be exactly 1: 0.02 and 1 pass, 0 and 1.5 are refused.
        if (!dt || !(*dt > 0) || *dt > kLongestDt)
            return fail("--dt needs a number of seconds more than 0 and at most 1, got \"" + cl.Get("dt") + "\"");
        o.dt = *dt;
    }
    if (cl.Has("now")) {
        o.now = cl.Get("now");
        // Parsed here only to refuse bad text early. The option stays text, and GameHost parses it
        // again when it sets the date-time clock.
        if (!DateTime::ParseIso(*o.now))
            return fail("--now needs a valid ISO date-time such as 2026-12-23T10:00:00, got \"" + *o.now + "\"");
    }
    if (cl.Has("data")) o.data = cl.Get("data");
    if (cl.Has("input")) o.input = cl.Get("input");
    o.trace = cl.Has("trace");
    o.watch = cl.Has("watch");
    if (cl.Has("dump-objects")) o.dumpObjects = cl.Get("dump-objects");
    if (cl.Has("screenshot")) o.screenshot = cl.Get("screenshot");
    if (cl.Has("dump-layout")) o.dumpLayout = cl.Get("dump-layout");
    if (cl.Has("safe-area")) {
        const std::string s = cl.Get("safe-area");
        // The order of these pointers is the order of the numbers in the option, which is not the
        // order Screen::SetInsets takes them in.
        int* sides[] = {&o.safeTop, &o.safeBottom, &o.safeLeft, &o.safeRight};
        size_t from = 0;
        for (size_t i = 0; i < 4; ++i) {
            // The first three sizes must end at a comma, and the last takes the rest of the text.
            // For "80,40,0,0" the commas are at 2, 5 and 7 and the last piece ends at 9, giving
            // 80, 40, 0 and 0. With "80,40" the second search finds no comma, so the option is
            // refused.
            const size_t comma = i < 3 ? s.find(',', from) : s.size();
            const auto n = comma == std::string::npos ? std::nullopt
                                                      : ParseWholeNumber(std::string_view(s).substr(from, comma - from), 0, kLargestScreen);
            if (!n) return fail("--safe-area needs four sizes in pixels TOP,BOTTOM,LEFT,RIGHT such as 80,40,0,0, got \"" + s + "\"");
            *sides[i] = static_cast<int>(*n);
            from = comma + 1;
        }
    }
    if (cl.Has("record")) o.record = cl.Get("record");
    if (cl.Has("screen")) {
        const std::string s = cl.Get("screen");
        const auto x = s.find('x');
        const auto w = x == std::string::npos ? std::nullopt : ParseWholeNumber(std::string_view(s).substr(0, x), 1, kLargestScreen);
        const auto h = x == std::string::npos ? std::nullopt : ParseWholeNumber(std::string_view(s).substr(x + 1), 1, kLargestScreen);
        // The missing-value tests come first, so the product is taken only when both sides were
        // read. It has its own limit because two sides can each be allowed and still make too
        // large an image.
        if (!w || !h || *w * *h > ContentLimits::kScreenPixels)
            return fail(fmt::format("--screen needs a size in pixels such as 1080x1920, at most {} on a side and {} "
                                    "pixels in all (the screen size limit), got \"{}\"",
                                    kLargestScreen, ContentLimits::kScreenPixels, s));
        o.screenWidth = static_cast<int>(*w);
        o.screenHeight = static_cast<int>(*h);
    }
    o.debugDraw = cl.Has("debug-draw");
    if (cl.Has("ads")) {
        o.ads = cl.Get("ads");
        // Only these words get through to GameHost, which applies the chosen one over the game's
        // build settings.
        if (*o.ads != "fill" && *o.ads != "nofill" && *o.ads != "error" && *o.ads != "slow")
            return fail("--ads needs one of fill, nofill, error, slow");
    }
    o.profile = cl.Has("profile");
    return true;
}

// Plays one whole run and returns its exit status, blocking until it ends. The window and the
// prefetch pass to the host; without a window the run is headless. The options are copied so that
// the fields set here don't reach the caller's.
int RunGame(const RunOptions& options, std::unique_ptr<SdlRenderer> window, std::unique_ptr<ImagePrefetch> prefetch) {
    RunOptions o = options;
    o.allocationCount = &AllocationCount;
    // Links open where someone can see them: a window session hands them to the desktop.
    o.urlOpener = "xdg-open";
    GameHost host;
    if (host.Start(o, std::move(window), std::move(prefetch))) {
        // Taken after Start, so the time spent loading doesn't count as a late first frame.
        auto due = std::chrono::steady_clock::now();
        while (host.Step()) {
            // Headless runs and windows with vsync skip the clock and go straight to the next
            // Step.
            if (!host.NeedsPacing()) continue;
            // The due time moves on by one frame from the last due time, not from now, so small
            // oversleeps don't add up: with frames due at 16.7 and 33.3 ms, waking at 17.5 still
            // leaves the next one due at 33.3.
            due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(kWindowFrame);
            const auto now = std::chrono::steady_clock::now();
            // After a stall the pace restarts from now rather than rushing to catch up.
            if (due < now) due = now;
            else std::this_thread::sleep_until(due);
        }
    }
    // Reached after a failed Start too, where it tears down what was set up and answers 1.
    return host.Stop();
}

// Checks a game's content without starting a GameHost. Answers 1 when at least one problem is an
// error, and 0 when there are none or only warnings.
int CheckContent(const std::filesystem::path& gameDir) {
    // The same registration a run makes in GameHost, done before CheckGame reads the content.
    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
    // The settings the runtime's services read are checked as they read them.
    const std::vector<GameCheck> checks = {
        [](const GameContent& game, std::vector<ContentProblem>& problems) {
            // The settings read are dropped; the call is made for the problems it adds.
            PhysicsSettings::FromBuildSettings(game.settings(), problems);
        },
        [](const GameContent& game, std::vector<ContentProblem>& problems) {
            AdSimulation::FromSettings(game.settings(), problems);
        },
    };
    Management::LevelRules rules;
    const std::vector<ContentProblem> problems = CheckGame(gameDir, &rules, checks);
    size_t errors = 0;
    // Errors and warnings are both listed here, while the count below takes errors only: two
    // warnings and one error end as "1 problem" and status 1.
    std::fputs(ProblemLines(problems).c_str(), stderr);
    for (const auto& p : problems)
        if (!p.warning) ++errors;
    if (errors > 0) {
        fmt::print(stderr, "perch check: {} problem{} in {}\n", errors, errors == 1 ? "" : "s", gameDir.string());
        return 1;
    }
    // With no errors left at this point, every remaining problem is a warning, so the size is
    // their count.
    const size_t warnings = problems.size();
    if (warnings > 0) fmt::print("perch check: {} is fine, with {} warning{}\n", gameDir.string(), warnings, warnings == 1 ? "" : "s");
    else fmt::print("perch check: {} is fine\n", gameDir.string());
    return 0;
}

} // namespace Perch
