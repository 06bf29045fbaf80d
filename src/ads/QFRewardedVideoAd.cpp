// SPDX-License-Identifier: MIT
#include "ads/QFRewardedVideoAd.h"

#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

// Gives the rewarded slot an event record that also carries the reward, which is why AdEvents()
// can find its rewarded form, and registers the waiting flag.
void QFRewardedVideoAd::InitEvents() { adEvents = std::make_shared<QFRewardedVideoAdEvents>(); }

void QFRewardedVideoAd::Describe(Engine::TypeBuilder<QFRewardedVideoAd>& t) {
    t.Base<QFAd>();
    t.Field("dontLoadUntilInterstitialLoaded", &QFRewardedVideoAd::dontLoadUntilInterstitialLoaded).Doc("While the same manager's interstitial is being requested, the rewarded request waits");
}

} // namespace QuillfenSDK::Ads
