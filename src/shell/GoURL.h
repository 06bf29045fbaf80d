// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/frame/Routines.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

/// Opens an outbound link: first one that another application handles (a store page), then, when the
/// application was not left within a second of game time, the web link.
class GoURL : public Engine::Component {
public:
    /// Tried first; empty for none.
    std::string apiURL;
    /// Opened when apiURL is empty or did not take the player out of the application.
    std::string webURL;

    /// Starts the link routine.
    void OpenURL();
    void OnApplicationPause(bool) override { leftApp = true; }

    static void Describe(Engine::TypeBuilder<GoURL>& t);

private:
    Engine::TimedRoutine Go();
    // Set by any pause or resume; only the link routine clears it.
    bool leftApp = false;
};
