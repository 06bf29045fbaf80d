// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"

#include <cstdint>
#include <string_view>

namespace Engine {

class SceneObject;

/// Position, rotation and scale of a scene object relative to its parent. Owned by its SceneObject.
class Transform : public Object {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    SceneObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    /// Local Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    /// World Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    /// The world scale, ignoring any shear a rotated parent may add.
    Vector3 lossyScale() const;

    /// Sets world position and rotation at once.
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    /// The parent's transform, or null at a scene root.
    Transform* parent() const;
    /// Moves this object under parent (null: to a scene root) as the last child; keepWorld keeps its world pose.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    /// The direct child with this name, or a descendant for a path "A/B"; null when none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    /// Grows whenever this transform or an ancestor changes; physics uses it to see moves made by code.
    uint64_t version() const;

private:
    void Touch();

    SceneObject* owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    uint64_t localVersion_ = 0;
};

} // namespace Engine
