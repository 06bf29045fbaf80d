// SPDX-License-Identifier: MIT
#include "session/LevelManager.h"

#include "core/Preferences.h"
#include "core/Scene.h"
#include "core/SceneManager.h"

namespace Management {

namespace {
constexpr const char* kLastCompletedLevel = "LastCompletedLevel";
}

int LevelManager::LastCompletedLevel() { return Engine::Preferences::GetInt(kLastCompletedLevel); }

void LevelManager::SetLastCompletedLevel(int level) { Engine::Preferences::SetInt(kLastCompletedLevel, level); }

void LevelManager::CompleteCurrentLevel() {
    if (LastCompletedLevel() < currentLevel) SetLastCompletedLevel(currentLevel);
}

void LevelManager::NextLevel() {
    ++currentLevel;
    auto& scenes = Engine::SceneManager::Current();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex() + 1);
}

bool LevelManager::NextLevelExists() {
    const int index = Engine::SceneManager::Current().GetActiveScene().buildIndex();
    return index >= minLevelSceneID && index < maxLevelSceneID;
}

void LevelManager::Describe(Engine::TypeBuilder<LevelManager>&) {}

} // namespace Management
