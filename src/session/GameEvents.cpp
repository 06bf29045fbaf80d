// SPDX-License-Identifier: MIT
#include "session/GameEvents.h"

#include "core/registry/TypeBuilder.h"
#include "session/GameEventsManager.h"

namespace Events::Game {

// Relays in both directions between scene data and the current GameEventsManager. The operations
// look the manager up anew on each call, whereas the subscriptions bind once, in Start, to
// whichever manager is current then. That manager's Awake therefore has to run before this Start,
// or nothing is re-raised here. An operation called on this object comes back as its own event
// only if the manager raises it: a second GameOver in a row, for instance, raises none.
void GameEvents::Start() {
    GameEventsManager* m = GameEventsManager::current();
    if (!m) return;
    m->OnCompleteGame.AddListener<&GameEvents::RaiseCompleteGame>(this);
    m->OnGameOver.AddListener<&GameEvents::RaiseGameOver>(this);
    m->OnStartGame.AddListener<&GameEvents::RaiseStartGame>(this);
    m->OnRevive.AddListener<&GameEvents::RaiseRevive>(this);
    m->OnSkip.AddListener<&GameEvents::RaiseSkip>(this);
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
