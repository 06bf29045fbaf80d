// SPDX-License-Identifier: MIT
#pragma once

#include "ads/QFBaseAdManager.h"
#include "platform/sdk/PlacementAdsListener.h"

namespace QuillfenSDK::Ads {

/// The manager of the placement-based network: the network loads placement "video" (interstitials) and
/// "rewardedVideo" by itself, and this manager, its listener, turns the placement notifications into slot
/// notifications.
class QFPlacementAdsManager : public QFBaseAdManager, public Engine::PlacementAdsListener {
public:
    /// Passed to the network at initialisation.
    bool testMode = false;

    static constexpr const char* kInterstitialPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    void Initialize() override;
    bool IsInterstitialLoaded() override;
    bool IsRewardedVideoLoaded() override;
    void LoadRewardedVideo() override;
    /// Banners are not implemented: one error line, nothing else.
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;

    void OnAdsReady(std::string placementId) override;
    void OnAdsDidError(std::string message) override;
    void OnAdsDidStart(std::string placementId) override;
    void OnAdsDidFinish(std::string placementId, Engine::PlacementShowResult result) override;

    static void Describe(Engine::TypeBuilder<QFPlacementAdsManager>& t);
};

} // namespace QuillfenSDK::Ads
