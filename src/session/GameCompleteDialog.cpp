// SPDX-License-Identifier: MIT
#include "session/GameCompleteDialog.h"

#include "core/registry/TypeBuilder.h"

namespace UI {

// Runs the worm sum over the level data when the operation is called and discards the result, so
// no state changes; without levelData it does nothing.
void GameCompleteDialog::ContinueGame() {
    if (levelData) static_cast<void>(levelData->GetAllCollected());
}

void GameCompleteDialog::Describe(Engine::TypeBuilder<GameCompleteDialog>& t) {
    t.Field("levelData", &GameCompleteDialog::levelData);
    t.Operation<&GameCompleteDialog::ContinueGame>("ContinueGame");
}

} // namespace UI
