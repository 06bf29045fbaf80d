// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

/// A flag kept under a preferences key as int 1 (true) or 0; any other value, or none, reads false.
class StoredBool : public Engine::Component {
public:
    /// The preferences key.
    std::string key;
    /// Invoked by Check when the flag is true.
    Engine::BoundEvent<> OnTrue;
    /// Invoked by Check when it is false.
    Engine::BoundEvent<> OnFalse;

    bool Value() const;
    void SetValue(bool value);
    void Check();

    static void Describe(Engine::TypeBuilder<StoredBool>& t);
};
