// SPDX-License-Identifier: MIT
#include "mechanics/Spawner.h"

#include "core/registry/TypeBuilder.h"
#include "core/scene/Instantiate.h"

namespace Mechanics {

// Copies a scene object or a template at the spawner's position and rotation, then raises OnSpawn.
// Spawn() picks the source from original and passes a live scene object to this overload, while it
// instantiates a template itself. With no source, nothing is copied and no event is raised.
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
        // Listeners must be ready for null, which is what they get for a template.
        OnSpawn.Invoke(nullptr);
    }
}

void Spawner::Describe(Engine::TypeBuilder<Spawner>& t) {
    t.Field("original", &Spawner::original).Doc("What Spawn() copies: an object of the scene or an object template");
    t.Event("OnSpawn", &Spawner::OnSpawn).Doc("Raised after each copy with the object that was copied (not the copy)");
    // The lambdas tell the two Spawn overloads apart.
    t.Operation("Spawn", +[](Spawner& s) { s.Spawn(); }).Doc("A copy of source at the spawner's world position and rotation, at the scene root; nothing without one");
    t.Operation("Spawn", +[](Spawner& s, Engine::SceneObject* from) { s.Spawn(from); }).Doc("A copy of source at the spawner's world position and rotation, at the scene root; nothing without one");
}

} // namespace Mechanics
