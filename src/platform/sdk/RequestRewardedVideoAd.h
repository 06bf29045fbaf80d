// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/RequestAd.h"

#include <string>

namespace Engine {

/// The request-based network's one rewarded-video object, shared by the whole application.
class RequestRewardedVideoAd : public RequestAd {
public:
    explicit RequestRewardedVideoAd(AdSimulator& simulator) : RequestAd(simulator, "rewarded video") {}

    BoundEvent<AdEventArgs> OnAdOpening;
    BoundEvent<AdEventArgs> OnAdRewarded;
    BoundEvent<AdEventArgs> OnAdStarted;
    BoundEvent<AdEventArgs> OnAdClosed;

    void Load(const AdRequest& request, const std::string& adUnitId) { StartLoad(request, adUnitId); }
    /// Plays the loaded video: opening and started, then rewarded when watched to the end, then closed.
    void Show();
};

} // namespace Engine
