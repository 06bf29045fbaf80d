// SPDX-License-Identifier: MIT
#pragma once

#include "RunOptions.h"

#include "core/log/Log.h"
#include "core/scene/ContentProblem.h"
#include "platform/render/ImagePrefetch.h"
#include "platform/render/SdlRenderer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class AnalyticsJournal;
class FrameProfiler;
class GameContent;
class InputRecorder;
class InputScript;
class InputScriptPlayer;
class InputSystem;
class PreferencesStore;
class Runtime;
class SdlEventPump;
} // namespace Engine

namespace Perch {

/// Owns one run of the game: its runtime and every service in it, from the first scene to the last frame. The
/// `perch` command (its runs, and each play of a search), the whole-game tests, the level benchmark and the
/// browser's page drive it the same way:
///
///     GameHost host;
///     if (host.Start(options, std::move(window))) while (host.Step()) {}
///     return host.Stop();
///
/// Start provides the services in this order, each phase able to use the ones before it:
///   1. the runtime and its log: from here on every line goes to the sink the host was given, or to the console,
///      traced with --trace;
///   2. content types and asset loaders are registered, the input script is read;
///   3. the data directory is chosen;
///   4. the runtime's screen (the window's size, or the one asked for), its debug lines (drawn with --debug-draw),
///      its trace (--trace), its frame clock (the window's real time, a recording's, the script's or a manual one)
///      and its date-time clock;
///   5. what is kept in the data directory: the device's identity, the analytics journal and its level events;
///   6. sound (the device opens in a window, before clips decode) and, in a window, the link opener;
///   7. the game content (build.json, the scenes), then physics with its build settings, input, the content
///      watcher, the input script's player, preferences from the data directory (or in memory only), the analytics
///      reporter, the attribution SDK and the ad simulator;
///   8. the renderer: the window, or an image for a screenshot or a headless drawing, and with it image
///      prefetching for scene loads;
///   9. the first scene, with the level set first, then the profiler from the first frame on.
/// The frame's services run in the order they were provided. Stop undoes the phases in reverse.
class GameHost {
public:
    /// The run logs to log when one is given (a search keeps its plays quiet), else to the console.
    explicit GameHost(std::unique_ptr<Engine::LogSink> log = nullptr);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Sets the run up as the options say, in a window when one is given, headless otherwise. Answers false, with
    /// the reasons logged and kept in problems(), when the game, the input script, the renderer or the first scene
    /// fails.
    /// A prefetch already decoding the first scene's images (started while the window opened) is adopted.
    bool Start(const RunOptions& options, std::unique_ptr<Engine::SdlRenderer> window = nullptr,
               std::unique_ptr<Engine::ImagePrefetch> prefetch = nullptr);
    /// Runs one frame (a window's events first); answers whether another should follow: false once the game quit
    /// or the frame count is reached. Never waits: a caller in real time paces the frames itself.
    bool Step();
    /// Whether Step would run a frame: started, and neither quit, stopped nor at the frame count.
    bool running() const;
    /// Writes what the run was asked to write (recording, object dump, screenshot, profile), tears the run down
    /// and answers the exit status: 1 when Start failed, an input script action failed or an output could not be
    /// written. Safe after a failed Start, and more than once.
    int Stop();

    /// What Start reported, in the order it logged them: the faults that stopped it, and what it went on after (a
    /// fault or warning of the build settings, a missing sound device, warnings of the input script). A record names
    /// its file and place; its log line puts the run's context first ("perch: cannot write the screenshot ").
    const std::vector<Engine::ContentProblem>& problems() const { return problems_; }

    /// True when the frames are shown in a window that does not wait for the display: the caller paces them.
    bool NeedsPacing() const;
    /// The run's runtime; only between a successful Start and Stop.
    Engine::Runtime& runtime() { return *runtime_; }
    Engine::GameContent* game() { return game_; }

private:
    bool StartPhases(std::unique_ptr<Engine::SdlRenderer> window, std::unique_ptr<Engine::ImagePrefetch> prefetch);
    /// Logs problems after prefix, the one way a run shows them, and keeps them as start problems.
    void Report(const std::vector<Engine::ContentProblem>& problems, std::string_view prefix = {});
    int WriteOutputs();
    void TearDown();

    enum class State { Idle, Running, Failed, Stopped };
    State state_ = State::Idle;
    int status_ = 0;
    RunOptions options_;
    std::vector<Engine::ContentProblem> problems_;
    std::unique_ptr<Engine::LogSink> givenLog_;
    std::unique_ptr<Engine::InputScript> script_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::InputRecorder> recorder_;
    std::shared_ptr<Engine::AnalyticsJournal> journal_;
    std::unique_ptr<Engine::SdlEventPump> events_;
    std::unique_ptr<Engine::FrameProfiler> profiler_;
    Engine::GameContent* game_ = nullptr;
    Engine::InputSystem* input_ = nullptr;
    Engine::InputScriptPlayer* scriptPlayer_ = nullptr;
    Engine::SdlRenderer* renderer_ = nullptr;
    Engine::PreferencesStore* store_ = nullptr;
    int frameLimit_ = -1;
    int framesRun_ = 0;
};

} // namespace Perch
