// SPDX-License-Identifier: MIT
#include "ads/ShowInterstitial.h"

#include "ads/QFAdClient.h"
#include "core/log/Log.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"

namespace Management {

// Limits how often interstitials are requested, using one last-request time shared by all
// instances. TryShow needs a client, an available interstitial and an elapsed countdown. With
// secondsCountDown at 30 and the last request at 12:00:00, a try at exactly 12:00:30 is refused,
// because the comparison is strict, and a later one passes.
void ShowInterstitial::TryShow() {
    Engine::Log::Debug("Check interstitial showing script countdown");
    auto* client = QuillfenSDK::Ads::QFAdClient::Instance();
    // Compared as "last show earlier than now minus the countdown", so the minimum date-time cannot overflow.
    if (client && client->IsInterstitialLoaded() && lastShow < Engine::Time::Now().AddSeconds(-secondsCountDown)) {
        Engine::Log::Debug("Showing interstitial is allowed by script countdown");
        client->ShowInterstitial();
        // Restarted only after a request, so a refused try does not prolong the wait.
        lastShow = Engine::Time::Now();
        return;
    }
    Engine::Log::Debug("Showing interstitial is NOT allowed by script countdown");
}

void ShowInterstitial::Describe(Engine::TypeBuilder<ShowInterstitial>& t) {
    t.Field("secondsCountDown", &ShowInterstitial::secondsCountDown).Doc("Minimum seconds between two interstitials");
    t.Operation<&ShowInterstitial::TryShow>("TryShow").Doc("Shows an interstitial when the countdown has run out and one is loaded, then restarts the countdown");
}

} // namespace Management
