// SPDX-License-Identifier: MIT
#include "session/BasicGameEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Game {

// Describes the session events and the operations that go with them, so that scene data can bind
// to both by name. The operations are pure virtual and nothing here invokes an event, so when and
// how often one fires is decided by the subclass that implements the operation.
void BasicGameEvents::Describe(Engine::TypeBuilder<BasicGameEvents>& t) {
    // The five events carry no arguments; a listener learns only that the moment has come.
    t.Event("OnCompleteGame", &BasicGameEvents::OnCompleteGame).Doc("The level is completed (first time in the session)");
    t.Event("OnGameOver", &BasicGameEvents::OnGameOver).Doc("The session ends in failure (first time since start or the last revive or skip)");
    t.Event("OnStartGame", &BasicGameEvents::OnStartGame).Doc("Invoked when the game starts (the first tap)");
    t.Event("OnRevive", &BasicGameEvents::OnRevive).Doc("Invoked when the player is revived after a game over");
    t.Event("OnSkip", &BasicGameEvents::OnSkip).Doc("Invoked when the level is skipped");
    // Virtual calls, so each subclass's own behaviour runs.
    t.Operation<&BasicGameEvents::CompleteGame>("CompleteGame").Doc("Completes the level (bind the goal here): records it and invokes OnCompleteGame");
    // The once-only rule has to be kept by each override, as this class stores no state to enforce
    // it.
    t.Operation<&BasicGameEvents::GameOver>("GameOver").Doc("Ends the game (bind deadly contacts here): invokes OnGameOver once");
    t.Operation<&BasicGameEvents::StartGame>("StartGame").Doc("Starts the game (the first tap): invokes OnStartGame once");
    t.Operation<&BasicGameEvents::Revive>("Revive").Doc("Clears the game over and invokes OnRevive");
    t.Operation<&BasicGameEvents::SkipLevel>("SkipLevel").Doc("Skips the level: invokes OnSkip");
}

} // namespace Events::Game
