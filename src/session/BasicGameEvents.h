// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Events::Game {

/// The five session events and operations shared by the session manager and its relays.
class BasicGameEvents : public Engine::Component {
public:
    /// The level is completed (first time in the session).
    Engine::BoundEvent<> OnCompleteGame;
    /// The session ends in failure (first time since start or the last revive or skip).
    Engine::BoundEvent<> OnGameOver;
    /// The game is started.
    Engine::BoundEvent<> OnStartGame;
    /// The player is revived.
    Engine::BoundEvent<> OnRevive;
    /// The level is skipped.
    Engine::BoundEvent<> OnSkip;

    virtual void CompleteGame() = 0;
    virtual void GameOver() = 0;
    virtual void StartGame() = 0;
    virtual void Revive() = 0;
    virtual void SkipLevel() = 0;

    static void Describe(Engine::TypeBuilder<BasicGameEvents>& t);
};

} // namespace Events::Game
