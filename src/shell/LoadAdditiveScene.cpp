// SPDX-License-Identifier: MIT
#include "shell/LoadAdditiveScene.h"

#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"

namespace Management {

void LoadAdditiveScene::Awake() {
    if (onAwake) Load();
}

void LoadAdditiveScene::Load(int id) { Engine::SceneManager::Current().LoadScene(id, Engine::LoadSceneMode::Additive); }

void LoadAdditiveScene::Describe(Engine::TypeBuilder<LoadAdditiveScene>& t) {
    t.Field("onAwake", &LoadAdditiveScene::onAwake);
    t.Field("sceneID", &LoadAdditiveScene::sceneID);
    t.Operation<static_cast<void (LoadAdditiveScene::*)()>(&LoadAdditiveScene::Load)>("Load");
    t.Operation<static_cast<void (LoadAdditiveScene::*)(int)>(&LoadAdditiveScene::Load)>("Load");
}

} // namespace Management
