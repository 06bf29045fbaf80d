// SPDX-License-Identifier: MIT
#include "platform/physics2d/Collision2D.h"

#include "platform/physics2d/Collider2D.h"

namespace Engine {

SceneObject& Collision2D::gameObject() const { return collider->gameObject(); }

} // namespace Engine
