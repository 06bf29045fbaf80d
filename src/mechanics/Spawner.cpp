// SPDX-License-Identifier: MIT
#include "mechanics/Spawner.h"

#include "core/scene/Instantiate.h"

namespace Mechanics {

void Spawner::Spawn(Engine::SceneObject* from) {
    if (!from) return;
    Engine::Instantiate(*from, transform().position(), transform().rotation());
    OnSpawn.Invoke(from);
}

void Spawner::Describe(Engine::TypeBuilder<Spawner>& t) {
    t.Field("original", &Spawner::original);
    t.Event("OnSpawn", &Spawner::OnSpawn);
    t.Operation("Spawn", +[](Spawner& s) { s.Spawn(); });
    t.Operation("Spawn", +[](Spawner& s, Engine::SceneObject* from) { s.Spawn(from); });
}

} // namespace Mechanics
