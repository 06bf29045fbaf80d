// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "session/LevelDataCollection.h"

#include <memory>

namespace UI {

/// Belongs to the dialog shown when every level is finished.
class GameCompleteDialog : public Engine::Component {
public:
    /// The shared level data asset.
    std::shared_ptr<Management::LevelDataCollection> levelData;

    /// Computes the worm total over all levels; continuing past the last level has no effect yet.
    void ContinueGame();

    static void Describe(Engine::TypeBuilder<GameCompleteDialog>& t);
};

} // namespace UI
