// SPDX-License-Identifier: MIT
#include "session/BasicGameEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Game {

// Makes the session's events and operations reachable by name. This class invokes none of the
// events itself: an operation runs the subclass's override, and it is up to code outside this
// class to raise the matching event.
void BasicGameEvents::Describe(Engine::TypeBuilder<BasicGameEvents>& t) {
    t.Event("OnCompleteGame", &BasicGameEvents::OnCompleteGame);
    t.Event("OnGameOver", &BasicGameEvents::OnGameOver);
    t.Event("OnStartGame", &BasicGameEvents::OnStartGame);
    t.Event("OnRevive", &BasicGameEvents::OnRevive);
    t.Event("OnSkip", &BasicGameEvents::OnSkip);
    // Virtual calls, so each subclass's own behaviour runs.
    t.Operation<&BasicGameEvents::CompleteGame>("CompleteGame");
    t.Operation<&BasicGameEvents::GameOver>("GameOver");
    t.Operation<&BasicGameEvents::StartGame>("StartGame");
    t.Operation<&BasicGameEvents::Revive>("Revive");
    t.Operation<&BasicGameEvents::SkipLevel>("SkipLevel");
}

} // namespace Events::Game
