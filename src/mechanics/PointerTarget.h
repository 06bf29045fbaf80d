// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace Mechanics::Pointer {

/// Marks an object that pointers can show; it joins the current manager's targets at its first frame.
class PointerTarget : public Engine::Component {
public:
    /// The picture a pointer to this target shows.
    std::shared_ptr<Engine::Sprite> icon;

    void Start() override;
    /// Removes the first entry of this target from the current manager's targets.
    void UnRegisterTarget();

    static void Describe(Engine::TypeBuilder<PointerTarget>& t);
};

} // namespace Mechanics::Pointer
