// SPDX-License-Identifier: MIT
#include "session/BasicGameEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Game {

void BasicGameEvents::Describe(Engine::TypeBuilder<BasicGameEvents>& t) {
    t.Event("OnCompleteGame", &BasicGameEvents::OnCompleteGame);
    t.Event("OnGameOver", &BasicGameEvents::OnGameOver);
    t.Event("OnStartGame", &BasicGameEvents::OnStartGame);
    t.Event("OnRevive", &BasicGameEvents::OnRevive);
    t.Event("OnSkip", &BasicGameEvents::OnSkip);
    // Virtual calls, so each subclass's own behaviour runs.
    t.Operation("CompleteGame", &BasicGameEvents::CompleteGame);
    t.Operation("GameOver", &BasicGameEvents::GameOver);
    t.Operation("StartGame", &BasicGameEvents::StartGame);
    t.Operation("Revive", &BasicGameEvents::Revive);
    t.Operation("SkipLevel", &BasicGameEvents::SkipLevel);
}

} // namespace Events::Game
