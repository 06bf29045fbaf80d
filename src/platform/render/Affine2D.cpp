// SPDX-License-Identifier: MIT
#include "platform/render/Affine2D.h"

#include "core/object/Transform.h"

namespace Engine {

// Recurses up to the root, multiplying each parent on the left, so a point passes through its own
// local map first.
Affine2D Affine2D::FromTransform(const Transform& t) {
    const Vector3 p = t.localPosition();
    const Vector3 s = t.localScale();
    const Affine2D local = FromTRS({p.x, p.y}, t.localEulerAngles().z, {s.x, s.y});
    const Transform* parent = t.parent();
    return parent ? FromTransform(*parent) * local : local;
}

} // namespace Engine
