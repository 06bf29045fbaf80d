// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

/// Starts the attribution SDK at its first frame and tracks the login; survives scene loads. The developer key
/// ("attributionDevKey") and the package identifier ("packageIdentifier") are build settings.
class AttributionStarter : public Engine::Component {
public:
    void Awake() override;
    void Start() override;

    static void Describe(Engine::TypeBuilder<AttributionStarter>& t);
};
