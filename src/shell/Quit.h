// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

/// The operation behind a quit control.
class Quit : public Engine::Component {
public:
    /// Asks the application to quit at the end of this frame.
    void CloseApplication();

    static void Describe(Engine::TypeBuilder<Quit>& t);
};
