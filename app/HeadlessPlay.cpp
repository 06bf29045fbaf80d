// SPDX-License-Identifier: MIT
#include "HeadlessPlay.h"

#include "GameTypes.h"

#include "core/log/Log.h"
#include "core/prefs/PreferencesService.h"
#include "core/frame/Runtime.h"
#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentFile.h"
#include "core/scene/GameContent.h"
#include "events/CounterConditionEvent.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptFrameClock.h"
#include "platform/physics2d/PhysicsSettings.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/JournalLevelEvents.h"
#include "session/GameEventsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace Perch {

using namespace Engine;

namespace {

// A search plays thousands of games; their log lines would drown what it reports, which comes from the play's
// problems instead.
class QuietLogSink : public LogSink {
public:
    void Write(LogKind, std::string_view) override {}
};

Vector2 XY(const SceneObject* o) {
    if (!o) return {};
    const Vector3 p = o->transform().position();
    return {p.x, p.y};
}

} // namespace

struct HeadlessPlay::Impl {
    QuietLogSink sink;
    std::optional<InputScript> script;
    std::shared_ptr<AnalyticsJournal> journal;
    std::optional<Runtime> runtime;
    // The level's objects, looked up once per loaded scene.
    int sceneSeen = -1;
    SceneObject* bird = nullptr;
    SceneObject* goal = nullptr;
    Events::CounterConditionEvent* worms = nullptr;
};

HeadlessPlay::HeadlessPlay(const std::filesystem::path& game, const std::filesystem::path& scratch, const std::string& text)
    : impl_(std::make_unique<Impl>()) {
    Impl& i = *impl_;
    Log::SetSink(&i.sink);
    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
    i.script = InputScript::Parse(text, "replay");
    if (!i.script->ok()) {
        problems_ = i.script->errors();
        return;
    }
    Runtime& runtime = i.runtime.emplace();
    runtime.Provide(std::make_unique<Screen>(1080, 1920));
    runtime.SetFrameClock(std::make_unique<ScriptFrameClock>(*i.script, 1.0 / 60.0));
    runtime.Provide(std::make_unique<DeviceIdentity>(scratch));
    i.journal = std::make_shared<AnalyticsJournal>(scratch);
    runtime.Provide(std::make_unique<JournalLevelEvents>(*i.journal));
    runtime.Provide(std::make_unique<AudioSystem>(false));
    if (!LoadGame(game, runtime, problems_)) return;
    std::vector<ContentProblem> problems;
    runtime.Provide(std::make_unique<PhysicsWorld>()).SetSettings(PhysicsSettings::FromBuildSettings(GameContent::Settings(), problems));
    runtime.Provide(std::make_unique<InputSystem>(runtime));
    runtime.Provide(std::make_unique<InputScriptPlayer>(runtime, *i.script));
    // In memory only: every play starts from a fresh game and leaves nothing behind.
    runtime.Provide(std::make_unique<PreferencesService>());
    runtime.Provide(std::make_unique<AnalyticsReporter>(i.journal));
    runtime.Provide(std::make_unique<AttributionSdk>(i.journal));
    AdSimulation ads = AdSimulation::FromBuildSettings();
    ads.interactive = false;
    runtime.Provide(std::make_unique<AdSimulator>(ads));
    if (!runtime.scenes().LoadSceneNow(0)) problems_.push_back({"", "", "cannot start the home scene of " + game.string()});
}

HeadlessPlay::~HeadlessPlay() {
    if (impl_->runtime) impl_->runtime->Shutdown();
    impl_->runtime.reset();
    Log::SetSink(nullptr);
}

Runtime& HeadlessPlay::runtime() { return *impl_->runtime; }

bool HeadlessPlay::Step() {
    if (!ok() || impl_->runtime->quitRequested()) return false;
    impl_->runtime->Frame();
    ++state_.frame;
    Observe();
    return true;
}

void HeadlessPlay::Observe() {
    Impl& i = *impl_;
    SceneManager& scenes = i.runtime->scenes();
    state_.scene = scenes.GetActiveScene().buildIndex();
    auto* session = Events::Game::GameEventsManager::current();
    state_.inLevel = session != nullptr && state_.scene > 0;
    if (!state_.inLevel) return;
    if (i.sceneSeen != state_.scene) {
        i.sceneSeen = state_.scene;
        i.bird = scenes.FindObject("Bird");
        i.goal = scenes.FindObject("Goal");
        SceneObject* manager = scenes.FindObject("WormManager");
        i.worms = manager ? manager->GetComponent<Events::CounterConditionEvent>() : nullptr;
    }
    state_.won = session->completed();
    state_.lost = session->gameOVER();
    state_.worms = i.worms ? i.worms->Counter() : 0;
    state_.wormsInLevel = i.worms ? i.worms->condition : 0;
    state_.bird = XY(i.bird);
    state_.goal = XY(i.goal);
}

ReplayScript ReplayScript::Parse(const std::string& text) {
    ReplayScript r;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto hash = line.find('#');
        std::string body = line.substr(0, hash);
        std::istringstream words(body);
        int frame = 0;
        std::string action, side;
        if (!(words >> frame >> action)) continue;
        if (action == "tap" && (words >> side)) r.taps.push_back({frame, side == "right"});
        else if (action == "quit") r.quit = frame;
        else if (r.taps.empty()) r.prefix.push_back(body.substr(0, body.find_last_not_of(" \t") + 1));
    }
    std::stable_sort(r.taps.begin(), r.taps.end(), [](const Tap& a, const Tap& b) { return a.frame < b.frame; });
    return r;
}

std::string ReplayScript::Text() const {
    std::string out;
    for (const auto& p : prefix) out += p + "\n";
    for (const Tap& t : taps) out += fmt::format("{} tap {}\n", t.frame, t.right ? "right" : "left");
    if (quit) out += fmt::format("{} quit\n", *quit);
    return out;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::vector<Engine::ContentProblem> problems;
    return Engine::ContentFile::ReadNamed(file, Engine::ContentFile::kMaxScriptBytes, problems);
}

ScratchFolder::ScratchFolder(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

} // namespace Perch
