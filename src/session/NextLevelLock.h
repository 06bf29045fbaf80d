// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "session/LevelDataCollection.h"

#include <memory>
#include <string>

namespace Management {

/// Tells in a level scene whether the next level may be played with the worms collected so far (the test the
/// session's next-level move makes), so the completion dialog can say why not and offer the unlock instead of
/// sending the player home without a word; and unlocks the next level for good once the player paid for it.
class NextLevelLock : public Engine::Component {
public:
    /// The shared level data asset.
    std::shared_ptr<LevelDataCollection> levelData;
    /// Composite format of the locked text: {0} the next level's number, {1} the worms collected, {2} the worms
    /// it needs, {3} the worms still missing. Default "Level {0}: {1}/{2} worms".
    std::string format = "Level {0}: {1}/{2} worms";
    /// Invoked by Check when the next level may be played, or when there is none (the next move goes home).
    Engine::BoundEvent<> OnOpen;
    /// Invoked by Check when the worms collected do not meet the next level's requirement, after OnLockedText.
    Engine::BoundEvent<> OnLocked;
    /// Receives the filled format when the next level is locked.
    Engine::StringEvent OnLockedText;

    void Check();
    /// Writes 1 under "UnlockLevel" + the next level's number and clears that level's requirement; nothing when
    /// the level data has no next level.
    void UnlockNext();

    static void Describe(Engine::TypeBuilder<NextLevelLock>& t);
};

} // namespace Management
