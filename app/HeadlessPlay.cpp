// SPDX-License-Identifier: MIT
#include "HeadlessPlay.h"

#include "GameHost.h"

#include "core/frame/StopRequest.h"
#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/scene/ContentFile.h"
#include "events/CounterConditionEvent.h"
#include "session/GameEventsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace Perch {

using namespace Engine;

namespace {

// A search plays thousands of games; their log lines would drown what it reports. What stops a play's start is
// kept by its host as records.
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
    // The run logs nothing: what stops its start comes back as records.
    GameHost host{std::make_unique<QuietLogSink>()};
    // The level's objects, looked up once per loaded scene.
    int sceneSeen = -1;
    SceneObject* bird = nullptr;
    SceneObject* goal = nullptr;
    Events::CounterConditionEvent* worms = nullptr;
};

HeadlessPlay::HeadlessPlay(const std::filesystem::path& game, const std::filesystem::path& scratch, const std::string& text)
    : impl_(std::make_unique<Impl>()) {
    RunOptions o;
    o.game = game;
    o.data = scratch;
    o.inputText = text;
    o.untilQuit = true;
    // In memory only: every play starts from a fresh game and leaves nothing behind.
    o.memoryPreferences = true;
    // The faults that stopped the start say why; its warnings do not.
    if (!impl_->host.Start(o)) {
        for (const ContentProblem& p : impl_->host.problems())
            if (!p.warning) problems_.push_back(p);
        if (problems_.empty()) problems_.push_back({"", "", "cannot load the game in " + game.string()});
    }
}

HeadlessPlay::~HeadlessPlay() { impl_->host.Stop(); }

Runtime& HeadlessPlay::runtime() { return impl_->host.runtime(); }

bool HeadlessPlay::Step() {
    if (!ok() || !impl_->host.running()) {
        // A stop asked from outside (SIGINT, SIGTERM) ends the play as a failure, and so the search it is part of.
        if (ok() && StopRequest::requested())
            problems_.push_back({"", "", fmt::format("stopped by signal {}", StopRequest::cause())});
        return false;
    }
    impl_->host.Step();
    ++state_.frame;
    Observe();
    return true;
}

void HeadlessPlay::Observe() {
    Impl& i = *impl_;
    SceneManager& scenes = i.host.runtime().scenes();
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
