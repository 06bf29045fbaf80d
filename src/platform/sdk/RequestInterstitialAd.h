// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/RequestAd.h"

#include <string>

namespace Engine {

/// An interstitial of the request-based network, for one ad unit.
class RequestInterstitialAd : public RequestAd {
public:
    RequestInterstitialAd(AdSimulator& simulator, std::string adUnitId)
        : RequestAd(simulator, "interstitial"), adUnitId_(std::move(adUnitId)) {}

    BoundEvent<AdEventArgs> OnAdOpening;
    BoundEvent<AdEventArgs> OnAdClosed;

    void Load(const AdRequest& request) { StartLoad(request, adUnitId_); }
    /// Opens the loaded ad: opening, then closed when the viewer is done. Nothing when it is not loaded.
    void Show();

private:
    std::string adUnitId_;
};

} // namespace Engine
