// SPDX-License-Identifier: MIT
#include "session/GameEvents.h"

#include "session/GameEventsManager.h"

namespace Events::Game {

void GameEvents::Start() {
    GameEventsManager* m = GameEventsManager::current();
    if (!m) return;
    m->OnCompleteGame.AddListener(this, &GameEvents::RaiseCompleteGame);
    m->OnGameOver.AddListener(this, &GameEvents::RaiseGameOver);
    m->OnStartGame.AddListener(this, &GameEvents::RaiseStartGame);
    m->OnRevive.AddListener(this, &GameEvents::RaiseRevive);
    m->OnSkip.AddListener(this, &GameEvents::RaiseSkip);
}

void GameEvents::CompleteGame() {
    if (GameEventsManager* m = GameEventsManager::current()) m->CompleteGame();
}
void GameEvents::GameOver() {
    if (GameEventsManager* m = GameEventsManager::current()) m->GameOver();
}
void GameEvents::StartGame() {
    if (GameEventsManager* m = GameEventsManager::current()) m->StartGame();
}
void GameEvents::Revive() {
    if (GameEventsManager* m = GameEventsManager::current()) m->Revive();
}
void GameEvents::SkipLevel() {
    if (GameEventsManager* m = GameEventsManager::current()) m->SkipLevel();
}

void GameEvents::Describe(Engine::TypeBuilder<GameEvents>& t) { t.Base<BasicGameEvents>(); }

} // namespace Events::Game
