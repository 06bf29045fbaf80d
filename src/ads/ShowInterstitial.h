// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/time/DateTime.h"
#include "core/registry/TypeBuilderFwd.h"

#include <limits>

namespace Management {

/// Shows an interstitial through the ad client at most once per countdown. The countdown is shared by every
/// ShowInterstitial and lives in memory only, so the first request of a run is never held back.
class ShowInterstitial : public Engine::Component {
public:
    /// Minimum seconds between two interstitials.
    float secondsCountDown = 0;

    void TryShow();

    /// When an interstitial was last requested through any ShowInterstitial; the minimum date-time at start.
    static Engine::DateTime LastShow() { return lastShow; }
    /// Back to the start-of-run value, as a new run of the application has it.
    static void ResetLastShow() { lastShow = kNever; }

    static void Describe(Engine::TypeBuilder<ShowInterstitial>& t);

private:
    static constexpr Engine::DateTime kNever{std::numeric_limits<int64_t>::min()};
    static inline Engine::DateTime lastShow = kNever;
};

} // namespace Management
