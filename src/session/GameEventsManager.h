// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "session/BasicGameEvents.h"
#include "session/LevelDataCollection.h"

#include <memory>

namespace Events::Game {

/// The hub of one play of a level: keeps the session's two flags, guards against repeated endings, records
/// completions, reports the standard level analytics events and moves between scenes. One per level scene.
class GameEventsManager : public BasicGameEvents {
public:
    /// The manager created last; never cleared, so it may name a destroyed one (then null).
    static GameEventsManager* current() { return current_.Get(); }

    /// The shared level data asset.
    std::shared_ptr<Management::LevelDataCollection> levelData;

    /// True while the session has ended in failure and was not revived or skipped since.
    bool gameOVER() const { return gameOver; }
    /// True once the level was completed in this session.
    bool completed() const { return complete; }

    void Awake() override;
    /// Reports the level start with LevelManager.currentLevel.
    void Start() override;

    void StartGame() override;
    void GameOver() override;
    void Revive() override;
    void CompleteGame() override;
    void SkipLevel() override;
    /// Goes on to the next level when the worms collected over all levels meet its requirement, else home.
    void NextLevel();
    void Replay();
    void Home();
    /// Addressed to the mediation component, which shows nothing; the offered videos come from elsewhere.
    void ShowRewardedAd() {}

    static void Describe(Engine::TypeBuilder<GameEventsManager>& t);

private:
    static inline Engine::Ref<GameEventsManager> current_;
    bool gameOver = false;
    bool complete = false;
};

} // namespace Events::Game
