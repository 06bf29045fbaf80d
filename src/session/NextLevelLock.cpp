// SPDX-License-Identifier: MIT
#include "session/NextLevelLock.h"

#include "core/CompositeFormat.h"
#include "core/Preferences.h"
#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"

#include <string>

namespace Management {

void NextLevelLock::Check() {
    const int next = LevelManager::currentLevel + 1;
    LevelData* data = levelData ? levelData->At(next - 1) : nullptr;
    if (!LevelManager::NextLevelExists() || !data) {
        OnOpen.Invoke();
        return;
    }
    const int total = levelData->GetAllCollected();
    if (total >= data->required) {
        OnOpen.Invoke();
        return;
    }
    OnLockedText.Invoke(Engine::CompositeFormat::Apply(format, {next, total, data->required, data->required - total}));
    OnLocked.Invoke();
}

void NextLevelLock::UnlockNext() {
    const int next = LevelManager::currentLevel + 1;
    // Only a level the data knows: after the last level there is nothing to unlock.
    LevelData* data = levelData && LevelManager::currentLevel >= 1 ? levelData->At(next - 1) : nullptr;
    if (!data) return;
    Engine::Preferences::SetInt("UnlockLevel" + std::to_string(next), 1);
    data->required = 0;
}

void NextLevelLock::Describe(Engine::TypeBuilder<NextLevelLock>& t) {
    t.Field("levelData", &NextLevelLock::levelData);
    t.Field("format", &NextLevelLock::format);
    t.Event("OnOpen", &NextLevelLock::OnOpen);
    t.Event("OnLocked", &NextLevelLock::OnLocked);
    t.Event("OnLockedText", &NextLevelLock::OnLockedText);
    t.Operation<&NextLevelLock::Check>("Check");
    t.Operation<&NextLevelLock::UnlockNext>("UnlockNext");
}

} // namespace Management
