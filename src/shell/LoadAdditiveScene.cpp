// SPDX-License-Identifier: MIT
#include "shell/LoadAdditiveScene.h"

#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"

namespace Management {

// Asks the scene manager for an additive load, either from Awake when onAwake is set or when Load
// is called; the version without an argument uses sceneID, the other the index it is given.
void LoadAdditiveScene::Awake() {
    if (onAwake) Load();
}

void LoadAdditiveScene::Load(int id) { Engine::SceneManager::Current().LoadScene(id, Engine::LoadSceneMode::Additive); }

void LoadAdditiveScene::Describe(Engine::TypeBuilder<LoadAdditiveScene>& t) {
    t.Field("onAwake", &LoadAdditiveScene::onAwake).Doc("Load sceneID when the component is made");
    t.Field("sceneID", &LoadAdditiveScene::sceneID).Doc("Build index of the scene to load");
    // Load is overloaded, so the cast picks which version each registration binds.
    t.Operation<static_cast<void (LoadAdditiveScene::*)()>(&LoadAdditiveScene::Load)>("Load").Doc("Loads a scene (by build index or name) on top of the loaded ones");
    t.Operation<static_cast<void (LoadAdditiveScene::*)(int)>(&LoadAdditiveScene::Load)>("Load").Doc("Loads a scene (by build index or name) on top of the loaded ones");
}

} // namespace Management
