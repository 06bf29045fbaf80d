// SPDX-License-Identifier: MIT
#pragma once

#include "ads/QFAd.h"
#include "ads/QFRewardedVideoAdEvents.h"

namespace QuillfenSDK::Ads {

/// The rewarded-video slot: its record also carries the reward notification.
struct QFRewardedVideoAd : QFAd {
    /// While the same manager's interstitial is being requested, the rewarded request waits.
    bool dontLoadUntilInterstitialLoaded = true;

    void InitEvents() override;
    /// The record in its rewarded form; null if it is a plain one.
    QFRewardedVideoAdEvents* AdEvents() const { return dynamic_cast<QFRewardedVideoAdEvents*>(adEvents.get()); }

    static void Describe(Engine::TypeBuilder<QFRewardedVideoAd>& t);
};

} // namespace QuillfenSDK::Ads
