// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/AdNotification.h"
#include "platform/sdk/AdRequest.h"

#include <memory>
#include <string>

namespace Engine {

class AdSimulator;

/// The request-based network's one rewarded-video object, shared by the whole application.
class RequestRewardedVideoAd : public std::enable_shared_from_this<RequestRewardedVideoAd> {
public:
    explicit RequestRewardedVideoAd(AdSimulator& simulator) : simulator_(simulator) {}

    AdNotification OnAdLoaded;
    AdNotification OnAdOpening;
    AdNotification OnAdRewarded;
    AdNotification OnAdStarted;
    AdNotification OnAdClosed;
    AdNotification OnAdFailedToLoad;

    /// Answers later with loaded or failed to load; a newer request replaces an older one's answer.
    void Load(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return loaded_; }
    /// Plays the loaded video: opening and started, then rewarded when watched to the end, then closed.
    void Show();

private:
    AdSimulator& simulator_;
    bool loaded_ = false;
    uint64_t loadGeneration_ = 0;
};

} // namespace Engine
