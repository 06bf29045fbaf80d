// SPDX-License-Identifier: MIT
#include "mechanics/Spawner.h"

#include "core/registry/TypeBuilder.h"
#include "core/scene/Instantiate.h"

namespace Mechanics {

// Instantiates a scene object or a template at the spawner's position and rotation, then raises
// OnSpawn, so listeners run once the copy exists. Spawn without an argument turns to the template
// only when the object reference is empty; with neither it copies nothing and raises no event.
void Spawner::Spawn(Engine::SceneObject* source) {
    if (!source) return;
    Engine::Instantiate(*source, transform().position(), transform().rotation());
    OnSpawn.Invoke(source);
}

void Spawner::Spawn() {
    if (Engine::SceneObject* object = original.object.Get()) {
        Spawn(object);
    } else if (const Engine::Template* prototype = original.objectTemplate.get()) {
        Engine::Instantiate(*prototype, transform().position(), transform().rotation());
        OnSpawn.Invoke(nullptr);
    }
}

void Spawner::Describe(Engine::TypeBuilder<Spawner>& t) {
    t.Field("original", &Spawner::original);
    t.Event("OnSpawn", &Spawner::OnSpawn);
    // The lambdas choose between the two overloads, which &Spawner::Spawn alone could not.
    t.Operation("Spawn", +[](Spawner& s) { s.Spawn(); });
    t.Operation("Spawn", +[](Spawner& s, Engine::SceneObject* from) { s.Spawn(from); });
}

} // namespace Mechanics
