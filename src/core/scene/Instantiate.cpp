// SPDX-License-Identifier: MIT
#include "core/scene/Instantiate.h"

#include "core/frame/Runtime.h"
#include "core/object/SceneObject.h"
#include "core/scene/ObjectCopier.h"
#include "core/scene/Template.h"

namespace Engine {

namespace {
SceneObject& PlaceCopy(std::unique_ptr<SceneObject> copy, Vector3 position, Quaternion rotation, SceneObject* parent) {
    // The pose is set before placing, so Awake already sees where the copy stands.
    Transform& t = copy->transform();
    if (parent) {
        const Transform& p = parent->transform();
        t.SetLocalPosition(p.InverseTransformPoint(position));
        t.SetLocalRotation(p.rotation().Inverse() * rotation);
    } else {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
    }
    return Runtime::Current()->Place(std::move(copy), parent);
}
} // namespace

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    ObjectCopier copier;
    return PlaceCopy(copier.Copy(original), position, rotation, parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    // The copy keeps the original's local pose: under parent it stands where the original stands under its own.
    ObjectCopier copier;
    return Runtime::Current()->Place(copier.Copy(original), parent);
}

SceneObject& Instantiate(const Template& original, SceneObject* parent) {
    ObjectCopier copier;
    return Runtime::Current()->Place(original.prototype() ? copier.Copy(*original.prototype()) : std::make_unique<SceneObject>(), parent);
}

SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    if (!original.prototype()) return PlaceCopy(std::make_unique<SceneObject>(), position, rotation, parent);
    ObjectCopier copier;
    return PlaceCopy(copier.Copy(*original.prototype()), position, rotation, parent);
}

} // namespace Engine
