// SPDX-License-Identifier: MIT
#include "mechanics/SpawnOriginal.h"

namespace Engine {

using Mechanics::SpawnOriginal;

// Reads, writes and copies a spawner's original. Reading clears both members and fills just one,
// chosen by whether the JSON has a "template" key; writing gives the template when one is set,
// else the object reference.
void ValueTraits<SpawnOriginal>::Read(SpawnOriginal& d, const Json& j, ReadContext& c) {
    d = {};
    if (j.is_object() && j.contains("template")) ValueTypeOf<std::shared_ptr<Template>>().Read(&d.objectTemplate, j, c);
    else ValueTypeOf<Ref<SceneObject>>().Read(&d.object, j, c);
}

Json ValueTraits<SpawnOriginal>::Write(const SpawnOriginal& v, WriteContext& w) {
    if (v.objectTemplate) return ValueTypeOf<std::shared_ptr<Template>>().Write(&v.objectTemplate, w);
    return ValueTypeOf<Ref<SceneObject>>().Write(&v.object, w);
}

void ValueTraits<SpawnOriginal>::Copy(SpawnOriginal& d, const SpawnOriginal& s, CopyContext& c) {
    ValueTypeOf<Ref<SceneObject>>().Copy(&d.object, &s.object, c);
    // Both copies share one template; only the object reference goes through the copy context.
    d.objectTemplate = s.objectTemplate;
}

} // namespace Engine
