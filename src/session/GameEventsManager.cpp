// SPDX-License-Identifier: MIT
#include "session/GameEventsManager.h"

#include "core/log/Log.h"
#include "core/prefs/Preferences.h"
#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "platform/sdk/StandardLevelEvents.h"
#include "session/LevelManager.h"

namespace Events::Game {

using Management::LevelManager;

// Runs one play of a level: endings arrive as calls, pass through two flags, and go out as events
// and as analytics reports carrying LevelManager::currentLevel. Moves to a following level go
// through LevelManager, while a replay or the way home loads a scene directly. Awake publishes the
// instance so that relays such as GameEvents can find it in their Start. A completion is recorded
// before its listeners run.
void GameEventsManager::Awake() { current_ = this; }

void GameEventsManager::Start() { Engine::StandardLevelEvents::LevelStart(LevelManager::currentLevel); }

void GameEventsManager::StartGame() {
    Engine::Log::Debug("Game Started!");
    OnStartGame.Invoke();
}

void GameEventsManager::GameOver() {
    // Repeated failures raise the event and the report once. Revive and SkipLevel clear the flag,
    // so a failure after a revive counts again.
    if (gameOver) return;
    gameOver = true;
    Engine::Log::Debug("Game Over!");
    OnGameOver.Invoke();
    Engine::StandardLevelEvents::LevelFail(LevelManager::currentLevel);
}

void GameEventsManager::Revive() {
    gameOver = false;
    OnRevive.Invoke();
}

void GameEventsManager::CompleteGame() {
    if (complete) return;
    complete = true;
    // Comes before OnCompleteGame, so listeners already read the raised LastCompletedLevel.
    LevelManager::CompleteCurrentLevel();
    Engine::Log::Debug("Game Completed!");
    OnCompleteGame.Invoke();
    Engine::StandardLevelEvents::LevelComplete(LevelManager::currentLevel);
}

void GameEventsManager::SkipLevel() {
    gameOver = false;
    // Unlike NextLevel, skipping checks no worm requirement.
    if (LevelManager::NextLevelExists()) LevelManager::NextLevel();
    else Home();
    // The load happens at the end of the frame, so OnSkip still reaches the old scene.
    OnSkip.Invoke();
}

void GameEventsManager::NextLevel() {
    if (!LevelManager::NextLevelExists()) {
        Home();
        return;
    }
    // Without the asset or the next level's entry there is no requirement to meet.
    const int total = levelData ? levelData->GetAllCollected() : 0;
    // currentLevel is 1-based and At takes a 0-based index, so the current number already points
    // at the next level: on level 4, At(4) is the entry of level 5.
    const Management::LevelData* next = levelData ? levelData->At(LevelManager::currentLevel) : nullptr;
    const int needed = next ? next->required : 0;
    if (total >= needed) {
        LevelManager::NextLevel();
        return;
    }
    // Written only on a worm shortfall, such as 9 collected with 10 needed; the branch for no next
    // level goes home without it.
    Engine::Preferences::SetInt("GoToLevels", 1);
    Home();
}

void GameEventsManager::Replay() {
    Engine::Log::Debug("Game Replaying!");
    auto& scenes = Engine::SceneManager::Current();
    // currentLevel is left alone, so the reloaded scene reports the same level number again.
    scenes.LoadScene(scenes.GetActiveScene().buildIndex());
}

void GameEventsManager::Home() {
    Engine::Log::Debug("Get Home!");
    Engine::SceneManager::Current().LoadScene(0);
}

void GameEventsManager::Describe(Engine::TypeBuilder<GameEventsManager>& t) {
    t.Base<BasicGameEvents>();
    t.Field("levelData", &GameEventsManager::levelData).Doc("The shared level data asset");
    t.Property("gameOVER", &GameEventsManager::gameOVER).Doc("True while the session has ended in failure and was not revived or skipped since");
    t.Operation<&GameEventsManager::NextLevel>("NextLevel").Doc("Goes on to the next level when the worms collected over all levels meet its requirement, else home");
    t.Operation<&GameEventsManager::Replay>("Replay").Doc("Loads the level again");
    t.Operation<&GameEventsManager::Home>("Home").Doc("Returns to the home scene, showing the level grid");
    t.Operation<&GameEventsManager::ShowRewardedAd>("ShowRewardedAd").Doc("Addressed to the mediation component, which shows nothing; the offered videos come from elsewhere");
}

} // namespace Events::Game
