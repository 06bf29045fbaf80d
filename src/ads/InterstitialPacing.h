// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

namespace Management {

/// Holds interstitials back from a new player: none before the run has gone on for a while and the stored
/// progress has reached a number (levels completed), so the first wins are never followed by an advertisement.
/// Scene data binds OnAllowed to the interstitial countdown's TryShow.
class InterstitialPacing : public Engine::Component {
public:
    /// Real seconds since the application started before any interstitial. Default 180.
    float minSecondsPlayed = 180;
    /// Preferences int key of the progress compared. Default "LastCompletedLevel".
    std::string progressKey = "LastCompletedLevel";
    /// The stored progress needed (at least). Default 3.
    int minProgress = 3;
    /// Invoked by TryShow when both limits are passed.
    Engine::BoundEvent<> OnAllowed;

    void TryShow();

    static void Describe(Engine::TypeBuilder<InterstitialPacing>& t);
};

} // namespace Management
