// SPDX-License-Identifier: MIT
#include "session/GetCurrentLevelID.h"

#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"

namespace Events {

// Reads the static currentLevel at the moment of the call and passes it on through OnLevelID;
// before a level is started in the run, that number is 0.
void GetCurrentLevelID::Get() { OnLevelID.Invoke(Management::LevelManager::currentLevel); }

void GetCurrentLevelID::Describe(Engine::TypeBuilder<GetCurrentLevelID>& t) {
    t.Operation<&GetCurrentLevelID::Get>("Get").Doc("Invokes its event with the current level's number");
    t.Event("OnLevelID", &GetCurrentLevelID::OnLevelID).Doc("Invoked by Get with LevelManager.currentLevel");
}

} // namespace Events
