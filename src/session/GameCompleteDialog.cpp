// SPDX-License-Identifier: MIT
#include "session/GameCompleteDialog.h"

#include "core/registry/TypeBuilder.h"

namespace UI {

// Asks the shared level data for its collected total when the operation runs, and does nothing if
// no level data is set.
void GameCompleteDialog::ContinueGame() {
    // The cast to void marks the result as dropped on purpose.
    if (levelData) static_cast<void>(levelData->GetAllCollected());
}

void GameCompleteDialog::Describe(Engine::TypeBuilder<GameCompleteDialog>& t) {
    t.Field("levelData", &GameCompleteDialog::levelData).Doc("The shared level data asset");
    t.Operation<&GameCompleteDialog::ContinueGame>("ContinueGame").Doc("Computes the worm total over all levels; continuing past the last level has no effect yet");
}

} // namespace UI
