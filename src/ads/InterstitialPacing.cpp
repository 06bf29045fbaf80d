// SPDX-License-Identifier: MIT
#include "ads/InterstitialPacing.h"

#include "core/log/Log.h"
#include "core/prefs/Preferences.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"

namespace Management {

// A gate between a request for an interstitial and whatever is bound to OnAllowed: the request
// passes when neither the time played nor the stored progress falls short. A request held back is
// dropped, not queued, so the caller has to ask again later.
void InterstitialPacing::TryShow() {
    // Reaching a minimum is enough. With the defaults, 180 seconds and progress 3 pass, while 600
    // seconds and progress 2 do not.
    if (Engine::Time::realtimeSinceStartup() < minSecondsPlayed || Engine::Preferences::GetInt(progressKey) < minProgress) {
        Engine::Log::Debug("Interstitial held back for a new player");
        return;
    }
    OnAllowed.Invoke();
}

void InterstitialPacing::Describe(Engine::TypeBuilder<InterstitialPacing>& t) {
    t.Field("minSecondsPlayed", &InterstitialPacing::minSecondsPlayed).Doc("Real seconds since the application started before any interstitial; default 180");
    t.Field("progressKey", &InterstitialPacing::progressKey).Doc("Preferences int key of the progress compared; default \"LastCompletedLevel\"");
    t.Field("minProgress", &InterstitialPacing::minProgress).Doc("The stored progress needed, at least; default 3");
    t.Event("OnAllowed", &InterstitialPacing::OnAllowed).Doc("Invoked by TryShow when both limits are passed");
    t.Operation<&InterstitialPacing::TryShow>("TryShow").Doc("Invokes OnAllowed once the run has gone on long enough and the stored progress is reached; else logs that it held back");
}

} // namespace Management
