// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/AdNotification.h"
#include "platform/sdk/AdRequest.h"

#include <memory>
#include <string>

namespace Engine {

class AdSimulator;

/// An interstitial of the request-based network, for one ad unit. A dropped object hears nothing more.
class RequestInterstitialAd : public std::enable_shared_from_this<RequestInterstitialAd> {
public:
    RequestInterstitialAd(AdSimulator& simulator, std::string adUnitId);

    AdNotification OnAdLoaded;
    AdNotification OnAdOpening;
    AdNotification OnAdClosed;
    AdNotification OnAdFailedToLoad;

    /// Answers later with loaded or failed to load; a newer request replaces an older one's answer.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    /// Opens the loaded ad: opening, then closed when the viewer is done. Nothing when it is not loaded.
    void Show();

private:
    AdSimulator& simulator_;
    std::string adUnitId_;
    bool loaded_ = false;
    uint64_t loadGeneration_ = 0;
};

} // namespace Engine
