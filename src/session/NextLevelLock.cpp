// SPDX-License-Identifier: MIT
#include "session/NextLevelLock.h"

#include "core/text/CompositeFormat.h"
#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"

#include <string>

namespace Management {

// Compares the worms collected over the level data with the next level's requirement and answers
// through events, OnOpen or the OnLocked pair. UnlockNext clears that requirement in the same
// shared data, so a later Check sees the change.
void NextLevelLock::Check() {
    const int next = LevelManager::currentLevel + 1;
    // Entries are zero-based: from level 3 the next is 4, found at index 3.
    LevelData* data = levelData ? levelData->At(next - 1) : nullptr;
    // Having no next level counts as open, so the caller can still move on. Past this test
    // levelData is known to be set.
    if (!LevelManager::NextLevelExists() || !data) {
        OnOpen.Invoke();
        return;
    }
    const int total = levelData->GetAllCollected();
    if (total >= data->required) {
        OnOpen.Invoke();
        return;
    }
    // With 7 worms of 10 before level 4, the default format gives "Level 4: 7/10 worms"; {3} would
    // be 3.
    OnLockedText.Invoke(Engine::CompositeFormat::Apply(format, {next, total, data->required, data->required - total}));
    OnLocked.Invoke();
}

void NextLevelLock::UnlockNext() {
    const int next = LevelManager::currentLevel + 1;
    // Only a level the data knows: after the last level there is nothing to unlock.
    LevelData* data = levelData && LevelManager::currentLevel >= 1 ? levelData->At(next - 1) : nullptr;
    if (!data) return;
    // The preference records the unlock lastingly, while clearing required affects the data
    // already loaded.
    Engine::Preferences::SetInt("UnlockLevel" + std::to_string(next), 1);
    data->required = 0;
}

void NextLevelLock::Describe(Engine::TypeBuilder<NextLevelLock>& t) {
    t.Field("levelData", &NextLevelLock::levelData).Doc("The shared level data asset");
    t.Field("format", &NextLevelLock::format).Doc("Composite format of the locked text: {0} the next level, {1} the worms collected, {2} the worms it needs, {3} still missing");
    t.Event("OnOpen", &NextLevelLock::OnOpen).Doc("Invoked by Check when the next level may be played, or when there is none");
    t.Event("OnLocked", &NextLevelLock::OnLocked).Doc("Invoked by Check when the worms collected do not meet the next level's requirement, after OnLockedText");
    t.Event("OnLockedText", &NextLevelLock::OnLockedText).Doc("Receives the filled format when the next level is locked");
    t.Operation<&NextLevelLock::Check>("Check").Doc("Tells whether the next level may be played with the worms collected so far");
    t.Operation<&NextLevelLock::UnlockNext>("UnlockNext").Doc("Writes 1 under \"UnlockLevel\" + the next level's number and clears its requirement; nothing after the last level");
}

} // namespace Management
