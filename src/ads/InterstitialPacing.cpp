// SPDX-License-Identifier: MIT
#include "ads/InterstitialPacing.h"

#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Time.h"
#include "core/registry/TypeBuilder.h"

namespace Management {

void InterstitialPacing::TryShow() {
    if (Engine::Time::realtimeSinceStartup() < minSecondsPlayed || Engine::Preferences::GetInt(progressKey) < minProgress) {
        Engine::Log::Debug("Interstitial held back for a new player");
        return;
    }
    OnAllowed.Invoke();
}

void InterstitialPacing::Describe(Engine::TypeBuilder<InterstitialPacing>& t) {
    t.Field("minSecondsPlayed", &InterstitialPacing::minSecondsPlayed);
    t.Field("progressKey", &InterstitialPacing::progressKey);
    t.Field("minProgress", &InterstitialPacing::minProgress);
    t.Event("OnAllowed", &InterstitialPacing::OnAllowed);
    t.Operation<&InterstitialPacing::TryShow>("TryShow");
}

} // namespace Management
