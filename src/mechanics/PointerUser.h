// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilder.h"

namespace Mechanics::Pointer {

/// Marks the object pointers point from; at its first frame it becomes the current manager's user.
class PointerUser : public Engine::Component {
public:
    void Start() override;

    static void Describe(Engine::TypeBuilder<PointerUser>&) {}
};

} // namespace Mechanics::Pointer
