// SPDX-License-Identifier: MIT
#include "GameHost.h"

#include "ArgumentNumbers.h"
#include "GameTypes.h"
#include "TraceLogSink.h"

#include "core/frame/StopRequest.h"
#include "core/frame/FrameProfiler.h"
#include "core/frame/Runtime.h"
#include "core/log/Log.h"
#include "core/log/Trace.h"
#include "core/prefs/DataDirectory.h"
#include "core/prefs/PreferencesService.h"
#include "core/registry/JsonText.h"
#include "core/scene/ContentFile.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/ValueType.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentWatcher.h"
#include "core/scene/GameContent.h"
#include "core/scene/ObjectDump.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/application/UrlOpener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixLimiter.h"
#include "platform/audio/Mixer.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptFrameClock.h"
#include "platform/input/SdlEventPump.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/render/Debug.h"
#include "platform/render/ImagePrefetch.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/JournalLevelEvents.h"
#include "platform/storage/PreferencesFile.h"
#include "session/LevelManager.h"

namespace Perch {

using namespace Engine;

namespace {

constexpr int kDefaultFrames = 600;
// Frames run past an input script's last action when no frame count is given, so its effects can settle.
constexpr int kFramesAfterScript = 60;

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

} // namespace

GameHost::GameHost(std::unique_ptr<LogSink> log) : givenLog_(std::move(log)) {}

GameHost::~GameHost() { Stop(); }

bool GameHost::Start(const RunOptions& options, std::unique_ptr<SdlRenderer> window,
                     std::unique_ptr<ImagePrefetch> prefetch) {
    if (state_ != State::Idle) return false;
    options_ = options;
    const bool ok = StartPhases(std::move(window), std::move(prefetch));
    state_ = ok ? State::Running : State::Failed;
    return ok;
}

bool GameHost::StartPhases(std::unique_ptr<SdlRenderer> window, std::unique_ptr<ImagePrefetch> prefetch) {
    const RunOptions& o = options_;
    const bool windowed = window != nullptr;

    // 1. The runtime and its log.
    runtime_ = std::make_unique<Runtime>();
    Runtime& runtime = *runtime_;
    // What is traced goes to the console's sink, or is a debug line of a sink the host was given.
    Trace::Writer traceTo;
    if (givenLog_) {
        LogSink& log = runtime.Provide(std::move(givenLog_));
        traceTo = [&log](std::string_view, std::string_view line) { log.Write(LogKind::Debug, line); };
    } else {
        TraceLogSink& console = runtime.Provide(std::make_unique<TraceLogSink>(o.trace));
        traceTo = [&console](std::string_view kind, std::string_view line) { console.Trace(kind, line); };
    }

    // 2. Types, loaders and the input script.
    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
    if (o.input || o.inputText) {
        script_ = std::make_unique<InputScript>(o.inputText ? InputScript::Parse(*o.inputText, "replay")
                                                            : InputScript::Load(o.input->string()));
        Report(script_->errors());
        if (!script_->ok()) return false;
    }

    // Where the run's results go is checked before it plays: a session is not played for a file that cannot be kept.
    const std::pair<const std::optional<std::filesystem::path>*, const char*> outputs[] = {
        {&o.record, "recording"}, {&o.screenshot, "screenshot"}, {&o.dumpObjects, "object dump"}};
    for (const auto& [out, what] : outputs) {
        std::vector<ContentProblem> problems;
        if (*out && !ContentFile::CheckWritable(**out, problems)) {
            Report(problems, fmt::format("perch: cannot write the {} ", what));
            return false;
        }
    }

    // 3. The data directory.
    dataDir_ = DataDirectory::Resolve(o.data);

    // 4. The runtime's screen, debug lines, trace and clocks.
    // The window's size is the screen's; headless, the one asked for.
    const Vector2 windowSize = windowed ? window->outputSize() : Vector2{};
    runtime.Provide(windowed ? std::make_unique<Screen>(int(windowSize.x), int(windowSize.y))
                             : std::make_unique<Screen>(o.screenWidth, o.screenHeight));
    runtime.Service<Screen>()->SetInsets({o.safeLeft, o.safeTop, o.safeRight, o.safeBottom});
    runtime.Provide(std::make_unique<Debug>(o.debugDraw));
    if (o.trace) runtime.Provide(std::make_unique<Trace>(std::move(traceTo)));
    std::optional<DateTime> now;
    if (o.now) now = DateTime::ParseIso(*o.now);
    if (windowed && o.record) {
        // A recorded session runs on a date-time that moves with its frames, from a whole second a replay can name.
        if (!now) now = DateTime{SystemDateTimeClock().Now().milliseconds / 1000 * 1000};
        recorder_ = std::make_unique<InputRecorder>(RecordingHeader(o, *now));
        runtime.SetFrameClock(recorder_->Wrap(std::make_unique<RealFrameClock>()));
    } else if (windowed) {
        runtime.SetFrameClock(std::make_unique<RealFrameClock>());
    } else if (script_) {
        runtime.SetFrameClock(std::make_unique<ScriptFrameClock>(*script_, o.dt));
    } else {
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(o.dt));
    }
    if (now) runtime.SetDateTimeClock(std::make_unique<ManualDateTimeClock>(*now));

    // 5. The device's identity and analytics, both kept in the data directory.
    runtime.Provide(std::make_unique<DeviceIdentity>(dataDir_));
    journal_ = std::make_shared<AnalyticsJournal>(dataDir_);
    runtime.Provide(std::make_unique<JournalLevelEvents>(*journal_));

    // 6. Sound, heard in a window only: the device opens before clips are decoded, in the format they keep. Links
    // open only where someone can see them; every open is traced either way.
    std::unique_ptr<Mixer> device;
    if (windowed) {
        std::vector<ContentProblem> why;
        device = Mixer::OpenDevice(why);
        if (!device) {
            // Not a fault of the game: the run goes on, and its log line says so without calling it a warning.
            const std::string silent = fmt::format("no sound device ({}); playing silently", why.front().ToString());
            Log::Error("perch: " + silent);
            problems_.push_back({"", "", silent, true});
        }
    }
    AudioSystem& audio = runtime.Provide(std::make_unique<AudioSystem>(std::move(device)));
    if (o.profile) audio.StartMeter();
    if (windowed) runtime.Provide(std::make_unique<UrlOpener>(o.urlOpener));

    // 7. The game and the services that read its settings or its data directory.
    std::vector<ContentProblem> gameProblems;
    game_ = LoadGame(o.game, runtime, gameProblems);
    Report(gameProblems);
    if (!game_) return false;
    // The scene to start is known before anything is written into the data directory: a mistyped one leaves
    // nothing behind.
    const int start = StartScene(o.scene, runtime.scenes());
    if (start < 0) {
        std::vector<std::string> names;
        for (const auto& path : game_->scenePaths()) names.push_back(std::filesystem::path(path).stem().string());
        const int count = runtime.scenes().sceneCountInBuildSettings();
        Report({{"", "", fmt::format("no scene \"{}\" in {}/build.json (it lists {} scenes, build index 0 to {}){}",
                                     o.scene, o.game.string(), count, count - 1, DidYouMean(o.scene, names))}},
               "perch: ");
        return false;
    }
    std::vector<ContentProblem> settingsProblems;
    const PhysicsSettings physics = PhysicsSettings::FromBuildSettings(GameContent::Settings(), settingsProblems);
    LocateProblems(settingsProblems, o.game);
    Report(settingsProblems);
    runtime.Provide(std::make_unique<PhysicsWorld>()).SetSettings(physics);
    input_ = &runtime.Provide(std::make_unique<InputSystem>(runtime));
    if (o.watch) runtime.Provide(std::make_unique<ContentWatcher>(runtime, *game_));
    if (script_) scriptPlayer_ = &runtime.Provide(std::make_unique<InputScriptPlayer>(runtime, *script_));
    if (recorder_) input_->SetRecorder(recorder_.get());
    store_ = &runtime.Provide(std::make_unique<PreferencesService>()).store();
    if (!o.memoryPreferences) PreferencesFile::Open(*store_, dataDir_);
    runtime.Provide(std::make_unique<AnalyticsReporter>(journal_));
    runtime.Provide(std::make_unique<AttributionSdk>(journal_));
    AdSimulation ads = AdSimulation::FromBuildSettings();
    if (o.ads) ads.Apply(*o.ads);
    ads.interactive = windowed;
    runtime.Provide(std::make_unique<AdSimulator>(ads));

    // 8. What draws the frames.
    if (window) {
        renderer_ = &runtime.Provide(std::move(window));
        events_ = std::make_unique<SdlEventPump>(runtime, *input_, *renderer_);
    } else if (o.screenshot || o.dumpLayout || o.drawHeadless) {
        std::vector<ContentProblem> problems;
        auto image = SdlRenderer::CreateHeadless(Screen::width(), Screen::height(), problems);
        if (!image) {
            Report(problems, "perch: cannot make the screenshot image: ");
            return false;
        }
        renderer_ = &runtime.Provide(std::move(image));
    }
    // What draws frames decodes a requested scene's images on another core while the frame that asked goes on.
    if (renderer_ && o.dumpLayout) renderer_->SetRecordLayout(true);
    if (renderer_) {
        ImagePrefetch& images = runtime.Provide(prefetch ? std::move(prefetch) : std::make_unique<ImagePrefetch>());
        runtime.scenes().loadRequested.AddListener(
            nullptr, [&images, game = o.game](int buildIndex) { images.Start(game, std::to_string(buildIndex)); });
    }
    if (Trace* trace = runtime.Service<Trace>()) {
        runtime.scenes().sceneLoaded.AddListener(nullptr, [trace](const LoadedScene& loaded) {
            trace->Write("scene", fmt::format("{} {} (build index {})",
                                              loaded.mode == LoadSceneMode::Single ? "load" : "load additive",
                                              loaded.scene->name(), loaded.scene->buildIndex()));
        });
    }

    // 9. The first scene, then the profiler: the scene's load is start-up, not a frame.
    if (o.level) Management::LevelManager::currentLevel = *o.level;
    if (!runtime.scenes().LoadSceneNow(start)) {
        // The scene's problems were logged as it was built; the line after them says what they stopped.
        const std::vector<ContentProblem>& why = game_->lastLoadProblems();
        problems_.insert(problems_.end(), why.begin(), why.end());
        const std::string stopped = fmt::format("cannot start scene \"{}\"", o.scene.empty() ? "0" : o.scene);
        Log::Error("perch: " + stopped);
        if (why.empty()) problems_.push_back({"", "", stopped});
        return false;
    }
    profiler_ = std::make_unique<FrameProfiler>(o.allocationCount);
    if (o.profile) runtime.SetProfiler(profiler_.get());

    frameLimit_ = o.frames;
    if (!windowed && !o.untilQuit && frameLimit_ < 0)
        frameLimit_ = script_ && !script_->actions().empty() ? script_->actions().back().frame + kFramesAfterScript
                                                             : kDefaultFrames;
    return true;
}

void GameHost::Report(const std::vector<ContentProblem>& problems, std::string_view prefix) {
    ReportProblems(problems, prefix);
    problems_.insert(problems_.end(), problems.begin(), problems.end());
}

bool GameHost::NeedsPacing() const { return renderer_ && renderer_->window() && !renderer_->vsync(); }

bool GameHost::running() const {
    // A stop asked from outside (SIGINT, SIGTERM) ends the run at a frame's end, as a quit does.
    return state_ == State::Running && !runtime_->quitRequested() && !StopRequest::requested() &&
           (frameLimit_ < 0 || framesRun_ < frameLimit_);
}

bool GameHost::Step() {
    if (!running()) return false;
    if (events_) events_->Poll();
    runtime_->Frame();
    ++framesRun_;
    return running();
}

int GameHost::WriteOutputs() {
    const RunOptions& o = options_;
    Runtime& runtime = *runtime_;
    int status = 0;
    if (recorder_) {
        input_->SetRecorder(nullptr);
        std::vector<ContentProblem> problems;
        if (recorder_->Save(o.record->string(), problems)) {
            Log::Debugf("perch: recorded {} frames in {}", recorder_->frame(), o.record->string());
        } else {
            ReportProblems(problems, "perch: cannot write the recording ");
            status = 1;
        }
    }
    if (scriptPlayer_ && scriptPlayer_->failures() > 0) {
        Log::Errorf("perch: {} of the input script's actions failed", scriptPlayer_->failures());
        status = 1;
    }
    if (o.dumpObjects) {
        std::vector<ContentProblem> problems;
        if (!ContentFile::WriteNamed(*o.dumpObjects, JsonText(DumpObjects(runtime.scenes(), &game_->library()), 2) + '\n',
                                     problems)) {
            ReportProblems(problems, "perch: cannot write the object dump ");
            status = 1;
        }
    }
    if (o.dumpLayout && renderer_) {
        Json layout = Json::array();
        const auto box = [](const PixelRect& r) { return Json::array({r.x, r.y, r.width, r.height}); };
        for (const auto& g : renderer_->drawnGraphics())
            layout.push_back({{"path", g.path}, {"kind", g.isText ? "text" : "image"}, {"control", g.control},
                              {"rect", box(g.rect)}, {"block", box(g.block)},
                              {"color", Json::array({g.color.r, g.color.g, g.color.b, g.color.a})}, {"text", g.text},
                              {"behind", Json::array({g.behind[0], g.behind[1], g.behind[2]})},
                              {"unwrapped", Json::array({g.unwrapped.x, g.unwrapped.y})}, {"alignX", g.alignX}});
        const Json dump{{"screen", {Screen::width(), Screen::height()}}, {"graphics", layout}};
        std::vector<ContentProblem> problems;
        if (!ContentFile::WriteNamed(*o.dumpLayout, dump.dump(1, ' ', false, Json::error_handler_t::replace) + '\n',
                                     problems)) {
            ReportProblems(problems, "perch: cannot write the layout dump ");
            status = 1;
        }
    }
    if (o.screenshot && renderer_) {
        std::vector<ContentProblem> problems;
        if (!renderer_->SaveScreenshot(*o.screenshot, problems)) {
            ReportProblems(problems, "perch: cannot write the screenshot ");
            status = 1;
        }
    }
    if (StopRequest::requested()) {
        // Stopped from outside at a frame's end: what was pending is stored below, as at any quit.
        Log::Errorf("perch: stopped by signal {} after frame {}", StopRequest::cause(), framesRun_);
        status = 128 + (StopRequest::cause() > 0 ? StopRequest::cause() : 0);
    }
    runtime.SetProfiler(nullptr);
    const AudioSystem* audio = runtime.Service<AudioSystem>();
    if (const MixLimiter* mix = audio ? audio->limiter() : nullptr; o.profile && mix)
        fmt::print("sound: loudest {:.3f} of full scale ({:.3f} before the limiter, {} frames limited)\n", mix->peak(),
                   mix->unlimitedPeak(), mix->limitedFrames());
    if (o.profile) fmt::print("{}", profiler_->Table());
    runtime.Shutdown();
    // The quit's save waited a moment for the store; what it still could not save is lost, and the run says so.
    if (store_ && store_->unsavedCount() > 0) {
        Log::Errorf("perch: {} change{} could not be stored in {} ({}); they are lost", store_->unsavedCount(),
                    store_->unsavedCount() == 1 ? "" : "s", store_->Location(), store_->LastError());
        status = 1;
    }
    return status;
}

int GameHost::Stop() {
    switch (state_) {
    case State::Idle:
    case State::Stopped: return status_;
    case State::Failed: status_ = 1; break;
    case State::Running: status_ = WriteOutputs(); break;
    }
    state_ = State::Stopped;
    TearDown();
    return status_;
}

void GameHost::TearDown() {
    // The runtime first, though made first: its destruction undoes every service it was given (its scenes go
    // first, logged but no longer traced, and its log last); then what those services pointed at.
    events_.reset();
    profiler_.reset();
    runtime_.reset();
    journal_.reset();
    recorder_.reset();
    script_.reset();
    game_ = nullptr;
    input_ = nullptr;
    scriptPlayer_ = nullptr;
    renderer_ = nullptr;
    store_ = nullptr;
}

} // namespace Perch
