// SPDX-License-Identifier: MIT
#pragma once

#include "ads/QFBaseAdManager.h"
#include "platform/sdk/PlacementAdsSdk.h"

namespace QuillfenSDK::Ads {

/// The manager of the placement-based network: the network loads placement "video" (interstitials) and
/// "rewardedVideo" by itself, and this manager, listening to it, turns the placement notifications into slot
/// notifications.
class QFPlacementAdsManager : public QFBaseAdManager {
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

    void OnAdsReady(std::string placementId);
    void OnAdsDidError(std::string message);
    void OnAdsDidStart(std::string placementId);
    void OnAdsDidFinish(std::string placementId, Engine::PlacementShowResult result);

    static void Describe(Engine::TypeBuilder<QFPlacementAdsManager>& t);

private:
    void AdsDidFinish(const Engine::PlacementFinish& f) { OnAdsDidFinish(f.placementId, f.result); }
};

} // namespace QuillfenSDK::Ads
