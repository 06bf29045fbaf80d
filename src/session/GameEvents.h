// SPDX-License-Identifier: MIT
#pragma once

#include "session/BasicGameEvents.h"

namespace Events::Game {

/// A relay on any object of a level scene: forwards its operations to GameEventsManager.current and re-raises
/// the manager's five events as its own, after the manager's scene-data listeners.
class GameEvents : public BasicGameEvents {
public:
    /// Subscribes to the current manager's events (never removed); events fired before are not seen.
    void Start() override;

    void CompleteGame() override;
    void GameOver() override;
    void StartGame() override;
    void Revive() override;
    void SkipLevel() override;

    static void Describe(Engine::TypeBuilder<GameEvents>& t);

private:
    void RaiseCompleteGame() { OnCompleteGame.Invoke(); }
    void RaiseGameOver() { OnGameOver.Invoke(); }
    void RaiseStartGame() { OnStartGame.Invoke(); }
    void RaiseRevive() { OnRevive.Invoke(); }
    void RaiseSkip() { OnSkip.Invoke(); }
};

} // namespace Events::Game
