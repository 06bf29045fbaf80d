// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/ui/Button.h"

/// Turns the back key (Escape) into OnBackClick and a click of targetButton, for the handler enabled last.
/// Disabling a handler gives the key back to the one that was active when it was enabled.
class BackKey : public Engine::Component {
public:
    /// A button whose click event the back key raises (its listeners run without the button's own checks).
    Engine::Ref<Engine::Button> targetButton;
    Engine::BoundEvent<> OnBackClick;

    /// The handler that receives the back key, or null.
    static BackKey* ActiveNow() { return activeNow.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(Engine::TypeBuilder<BackKey>& t);

private:
    static inline Engine::Ref<BackKey> activeNow;
    Engine::Ref<BackKey> previous;
};
