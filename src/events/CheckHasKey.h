// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

namespace Events {

/// Tests whether the preferences store holds a key, of any type.
class CheckHasKey : public Engine::Component {
public:
    /// The preferences key tested.
    std::string key;
    /// Invoked by Check when the key is present.
    Engine::BoundEvent<> OnHasKey;
    /// Invoked by Check when it is absent.
    Engine::BoundEvent<> OnNoKey;

    void Check();

    static void Describe(Engine::TypeBuilder<CheckHasKey>& t);
};

} // namespace Events
