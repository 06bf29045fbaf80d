// SPDX-License-Identifier: MIT
#include "GameRun.h"

#include "AllocationCount.h"
#include "ArgumentNumbers.h"
#include "GameTypes.h"
#include "TraceLogSink.h"

#include "core/prefs/DataDirectory.h"
#include "core/frame/FrameProfiler.h"
#include "core/log/Log.h"
#include "core/prefs/PreferencesService.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentWatcher.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/GameContent.h"
#include "core/scene/ObjectDump.h"
#include "platform/application/Application.h"
#include "platform/input/InputRecorder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptFrameClock.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/Debug.h"
#include "platform/render/ImagePrefetch.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/JournalLevelEvents.h"
#include "platform/sdk/SdkTrace.h"
#include "platform/sdk/StandardLevelEvents.h"
#include "platform/storage/PreferencesFile.h"
#include "session/LevelManager.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <thread>

namespace Perch {

using namespace Engine;

namespace {

constexpr int kDefaultFrames = 600;
// Frames run past an input script's last action when no frame count is given, so its effects can settle.
constexpr int kFramesAfterScript = 60;
// A window without vsync is paced to this frame time.
constexpr std::chrono::duration<double> kWindowFrame{1.0 / 60.0};

// A build index within the build list, or the index of the scene of that name; -1 when there is none.
int StartScene(const std::string& scene, const SceneManager& scenes) {
    if (scene.empty()) return 0;
    if (scene.find_first_not_of("0123456789") == std::string::npos) {
        const auto index = ParseWholeNumber(scene, 0, scenes.sceneCountInBuildSettings() - 1);
        return index ? static_cast<int>(*index) : -1;
    }
    return scenes.BuildIndexOf(scene);
}

// How to replay a recording, written at its top.
std::vector<std::string> RecordingHeader(const RunOptions& o, DateTime now) {
    std::vector<std::string> h = {"A session recorded by perch play --record. It replays exactly from the data directory the",
                                  "session started from (a fresh one for a fresh game):"};
    std::string replay = "  perch run";
    if (o.game != "game") replay += " --game " + o.game.string();
    if (!o.scene.empty()) replay += " --scene " + o.scene;
    replay += " --now " + now.ToIso() + " --data DIR --input " + o.record->filename().string();
    h.push_back(replay);
    return h;
}

// The longest frame step a run takes: more would tunnel every body through the level.
constexpr double kLongestDt = 1.0;
// No phone screen is larger; a larger image is only memory spent.
constexpr int64_t kLargestScreen = 16384;

} // namespace

std::optional<std::string> RunOptions::From(const CommandLine& cl, RunOptions& o) {
    if (!cl.words.empty()) return "unexpected argument \"" + cl.words[0] + "\"";
    if (cl.Has("game")) o.game = cl.Get("game");
    o.scene = cl.Get("scene");
    if (o.scene.empty() && cl.Has("scene")) return "--scene needs a build index or a scene name";
    if (cl.Has("level")) {
        const auto level = ParseWholeNumber(cl.Get("level"), 1, std::numeric_limits<int>::max());
        if (!level) return "--level needs a level number from 1, got \"" + cl.Get("level") + "\"";
        o.level = static_cast<int>(*level);
    }
    if (cl.Has("frames")) {
        const auto frames = ParseWholeNumber(cl.Get("frames"), 0, std::numeric_limits<int>::max());
        if (!frames) return "--frames needs a whole number of frames from 0 to 2147483647, got \"" + cl.Get("frames") + "\"";
        o.frames = static_cast<int>(*frames);
    }
    if (cl.Has("dt")) {
        const auto dt = ParseFiniteNumber(cl.Get("dt"));
        if (!dt || !(*dt > 0) || *dt > kLongestDt)
            return "--dt needs a number of seconds more than 0 and at most 1, got \"" + cl.Get("dt") + "\"";
        o.dt = *dt;
    }
    if (cl.Has("now")) {
        o.now = cl.Get("now");
        if (!DateTime::ParseIso(*o.now))
            return "--now needs a valid ISO date-time such as 2026-12-23T10:00:00, got \"" + *o.now + "\"";
    }
    if (cl.Has("data")) o.data = cl.Get("data");
    if (cl.Has("input")) o.input = cl.Get("input");
    o.trace = cl.Has("trace");
    o.watch = cl.Has("watch");
    if (cl.Has("dump-objects")) o.dumpObjects = cl.Get("dump-objects");
    if (cl.Has("screenshot")) o.screenshot = cl.Get("screenshot");
    if (cl.Has("record")) o.record = cl.Get("record");
    if (cl.Has("screen")) {
        const std::string s = cl.Get("screen");
        const auto x = s.find('x');
        const auto w = x == std::string::npos ? std::nullopt : ParseWholeNumber(std::string_view(s).substr(0, x), 1, kLargestScreen);
        const auto h = x == std::string::npos ? std::nullopt : ParseWholeNumber(std::string_view(s).substr(x + 1), 1, kLargestScreen);
        if (!w || !h) return "--screen needs a size in pixels such as 1080x1920, got \"" + s + "\"";
        o.screenWidth = static_cast<int>(*w);
        o.screenHeight = static_cast<int>(*h);
    }
    o.debugDraw = cl.Has("debug-draw");
    if (cl.Has("ads")) {
        o.ads = cl.Get("ads");
        if (*o.ads != "fill" && *o.ads != "nofill" && *o.ads != "error" && *o.ads != "slow")
            return "--ads needs one of fill, nofill, error, slow";
    }
    o.profile = cl.Has("profile");
    return std::nullopt;
}

int RunGame(const RunOptions& o, std::unique_ptr<SdlRenderer> window) {
    TraceLogSink sink(o.trace);
    Log::SetSink(&sink);
    struct RestoreSink {
        ~RestoreSink() { Log::SetSink(nullptr); }
    } restoreSink;

    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());

    std::optional<InputScript> script;
    if (o.input) {
        script = InputScript::Load(o.input->string());
        for (const auto& e : script->errors()) Log::Error(e);
        if (!script->ok()) return 1;
    }

    const std::filesystem::path dataDir = DataDirectory::Resolve(o.data);
    // Everything that looks the data directory up (analytics, the store) finds this one.
    setenv("PERCH_DATA", dataDir.c_str(), 1);

    // The window's size is the screen's; headless, the one asked for.
    if (!window) Screen::SetSize(o.screenWidth, o.screenHeight);
    Debug::SetDrawingEnabled(o.debugDraw);
    struct RestoreDebug {
        ~RestoreDebug() { Debug::SetDrawingEnabled(false); }
    } restoreDebug;

    Runtime runtime;
    std::optional<InputRecorder> recorder;
    std::optional<DateTime> now;
    if (o.now) now = DateTime::ParseIso(*o.now);
    if (window && o.record) {
        // A recorded session runs on a date-time that moves with its frames, from a whole second a replay can name.
        if (!now) now = DateTime{SystemDateTimeClock().Now().milliseconds / 1000 * 1000};
        recorder.emplace(RecordingHeader(o, *now));
        runtime.SetFrameClock(recorder->Wrap(std::make_unique<RealFrameClock>()));
    } else if (window) {
        runtime.SetFrameClock(std::make_unique<RealFrameClock>());
    } else if (script) {
        runtime.SetFrameClock(std::make_unique<ScriptFrameClock>(*script, o.dt));
    } else {
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(o.dt));
    }
    if (now) runtime.SetDateTimeClock(std::make_unique<ManualDateTimeClock>(*now));

    auto journal = std::make_shared<AnalyticsJournal>(dataDir);
    JournalLevelEvents analytics(*journal);
    StandardLevelEvents::SetCurrent(&analytics);
    AnalyticsJournal::SetTraceHook([&sink](const std::string& line) { sink.Trace("analytics", line); });
    SdkTrace::SetHook([&sink](std::string_view kind, std::string_view line) { sink.Trace(kind, line); });
    struct RestoreAnalytics {
        ~RestoreAnalytics() {
            AnalyticsJournal::SetTraceHook(nullptr);
            SdkTrace::SetHook(nullptr);
            StandardLevelEvents::SetCurrent(nullptr);
        }
    } restoreAnalytics;

    // Sound is heard in a window only; the device opens before clips are decoded, in the format they keep.
    if (window) {
        std::string why;
        if (!Mixer::OpenDevice(why)) Log::Errorf("perch: no sound device ({}); playing silently", why);
    }
    runtime.Provide(std::make_unique<AudioSystem>(window != nullptr));
    AudioSystem::SetTraceHook([&sink](const std::string& line) { sink.Trace("audio", line); });
    struct RestoreAudio {
        ~RestoreAudio() { AudioSystem::SetTraceHook(nullptr); }
    } restoreAudio;

    // Links open only where someone can see them; every open is traced either way.
    Application::SetUrlOpener(window ? "xdg-open" : "");
    Application::SetTraceHook([&sink](const std::string& line) { sink.Trace("application", line); });
    struct RestoreApplication {
        ~RestoreApplication() {
            Application::SetTraceHook(nullptr);
            Application::SetUrlOpener("");
        }
    } restoreApplication;

    GameContent* game = LoadGame(o.game, runtime);
    if (!game) return 1;
    std::vector<std::string> settingsProblems;
    const PhysicsSettings physics = PhysicsSettings::FromBuildSettings(GameContent::Settings(), settingsProblems);
    for (const auto& p : settingsProblems) Log::Errorf("{}/build.json: {}", o.game.string(), p);
    runtime.Provide(std::make_unique<PhysicsWorld>()).SetSettings(physics);
    InputSystem& input = runtime.Provide(std::make_unique<InputSystem>(runtime));
    if (o.watch) runtime.Provide(std::make_unique<ContentWatcher>(runtime, *game));
    InputScriptPlayer* scriptPlayer = nullptr;
    if (script) scriptPlayer = &runtime.Provide(std::make_unique<InputScriptPlayer>(runtime, *script));
    if (recorder) input.SetRecorder(&*recorder);
    PreferencesFile::Open(runtime.Provide(std::make_unique<PreferencesService>()).store(), dataDir);
    runtime.Provide(std::make_unique<AnalyticsReporter>(journal));
    runtime.Provide(std::make_unique<AttributionSdk>(journal));
    AdSimulation ads = AdSimulation::FromBuildSettings();
    if (o.ads) ads.Apply(*o.ads);
    ads.interactive = window != nullptr;
    runtime.Provide(std::make_unique<AdSimulator>(ads));
    SdlRenderer* renderer = nullptr;
    if (window) {
        renderer = &runtime.Provide(std::move(window));
    } else if (o.screenshot) {
        std::string error;
        auto image = SdlRenderer::CreateHeadless(Screen::width(), Screen::height(), error);
        if (!image) {
            Log::Errorf("perch: cannot make the screenshot image: {}", error);
            return 1;
        }
        renderer = &runtime.Provide(std::move(image));
    }

    // What draws frames decodes a requested scene's images on another core while the frame that asked goes on.
    struct StopPrefetch {
        ~StopPrefetch() { ImagePrefetch::Stop(); }
    } stopPrefetch;
    if (renderer) {
        runtime.scenes().loadRequested.push_back(
            [&o](int buildIndex) { ImagePrefetch::Start(o.game, std::to_string(buildIndex)); });
    }
    runtime.scenes().sceneLoaded.push_back([&sink](const Scene& s, LoadSceneMode mode) {
        sink.Trace("scene", fmt::format("{} {} (build index {})", mode == LoadSceneMode::Single ? "load" : "load additive",
                                        s.name(), s.buildIndex()));
    });

    const int start = StartScene(o.scene, runtime.scenes());
    if (start < 0) {
        Log::Errorf("perch: no scene \"{}\" in {}/build.json (it lists {} scenes, build index 0 to {})", o.scene,
                    o.game.string(), runtime.scenes().sceneCountInBuildSettings(),
                    runtime.scenes().sceneCountInBuildSettings() - 1);
        return 1;
    }
    if (o.level) Management::LevelManager::currentLevel = *o.level;
    if (!runtime.scenes().LoadSceneNow(start)) {
        Log::Errorf("perch: cannot start scene \"{}\"", o.scene.empty() ? "0" : o.scene);
        return 1;
    }

    // From the first frame on: the scene's load above is start-up, not a frame.
    FrameProfiler profiler(&AllocationCount);
    if (o.profile) runtime.SetProfiler(&profiler);

    if (renderer && renderer->window()) {
        SdlEventPump events(runtime, input, *renderer);
        auto due = std::chrono::steady_clock::now();
        for (int i = 0; (o.frames < 0 || i < o.frames) && !runtime.quitRequested(); ++i) {
            events.Poll();
            runtime.Frame();
            if (renderer->vsync()) continue;
            due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(kWindowFrame);
            const auto now = std::chrono::steady_clock::now();
            // After a stall the pace restarts from now rather than rushing to catch up.
            if (due < now) due = now;
            else std::this_thread::sleep_until(due);
        }
    } else {
        int frames = o.frames;
        if (frames < 0) frames = script && !script->actions().empty() ? script->actions().back().frame + kFramesAfterScript : kDefaultFrames;
        for (int i = 0; i < frames && !runtime.quitRequested(); ++i) runtime.Frame();
    }

    if (recorder) {
        input.SetRecorder(nullptr);
        if (recorder->Save(o.record->string())) Log::Debugf("perch: recorded {} frames in {}", recorder->frame(), o.record->string());
        else Log::Errorf("perch: cannot write the recording {}", o.record->string());
    }
    int status = 0;
    if (scriptPlayer && scriptPlayer->failures() > 0) {
        Log::Errorf("perch: {} of the input script's actions failed", scriptPlayer->failures());
        status = 1;
    }
    if (o.dumpObjects) {
        std::ofstream out(*o.dumpObjects);
        if (out) out << DumpObjects(runtime.scenes(), &game->library()).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        if (!out.flush()) {
            Log::Errorf("perch: cannot write the object dump {}", o.dumpObjects->string());
            status = 1;
        }
    }
    if (o.screenshot && renderer) {
        if (auto error = renderer->SaveScreenshot(*o.screenshot)) {
            Log::Errorf("perch: cannot write the screenshot {}: {}", o.screenshot->string(), *error);
            status = 1;
        }
    }
    runtime.SetProfiler(nullptr);
    if (o.profile) fmt::print("{}", profiler.Table());
    runtime.Shutdown();
    return status;
}

int CheckContent(const std::filesystem::path& gameDir) {
    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
    auto problems = CheckGame(gameDir);
    // build.json's own problems are already in the list; this second reading only adds the physics settings'.
    std::vector<ContentProblem> again;
    const std::optional<Json> build = ContentLibrary(gameDir).ReadJson("build.json", again);
    if (build && build->is_object() && build->contains("settings") && (*build)["settings"].is_object()) {
        std::vector<std::string> physics;
        PhysicsSettings::FromBuildSettings((*build)["settings"], physics);
        for (auto& p : physics) problems.push_back({"build.json", "", p});
    }
    size_t errors = 0;
    for (const auto& p : problems) {
        fmt::print(stderr, "{}\n", p.ToString());
        if (!p.warning) ++errors;
    }
    if (errors > 0) {
        fmt::print(stderr, "perch check: {} problem{} in {}\n", errors, errors == 1 ? "" : "s", gameDir.string());
        return 1;
    }
    const size_t warnings = problems.size();
    if (warnings > 0) fmt::print("perch check: {} is fine, with {} warning{}\n", gameDir.string(), warnings, warnings == 1 ? "" : "s");
    else fmt::print("perch check: {} is fine\n", gameDir.string());
    return 0;
}

} // namespace Perch
