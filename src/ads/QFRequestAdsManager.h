// SPDX-License-Identifier: MIT
#pragma once

#include "ads/QFBaseAdManager.h"
#include "platform/sdk/AdEventArgs.h"
#include "platform/sdk/AdRequest.h"

#include <memory>

namespace Engine {
class RequestInterstitialAd;
class RequestRewardedVideoAd;
} // namespace Engine

namespace QuillfenSDK::Ads {

/// The manager of the request-based network: a new interstitial object per interstitial request, the network's
/// shared rewarded-video object, and the network's notifications turned into slot notifications. Load failures
/// leave the slot Loading until the scheduled re-request.
class QFRequestAdsManager : public QFBaseAdManager {
public:
    /// Every ad request names the simulator and this device as test devices.
    bool testDeviceOn = false;

    void Initialize() override;
    bool IsInterstitialLoaded() override;
    bool IsRewardedVideoLoaded() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    /// Banners are not implemented: one error line, nothing else.
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;

    /// The request the next load sends; visible so that its test devices can be checked.
    Engine::AdRequest CreateDefaultAdRequest() const;

    static void Describe(Engine::TypeBuilder<QFRequestAdsManager>& t);

private:
    void NetworkInterstitial_OnAdLoaded(const Engine::AdEventArgs&);
    void NetworkInterstitial_OnAdOpening(const Engine::AdEventArgs&);
    void NetworkInterstitial_OnAdClosed(const Engine::AdEventArgs&);
    void NetworkInterstitial_OnAdFailedToLoad(const Engine::AdEventArgs&);
    void RewardBasedVideo_OnAdLoaded(const Engine::AdEventArgs&);
    void RewardBasedVideo_OnAdOpening(const Engine::AdEventArgs&) {}
    void RewardBasedVideo_OnAdRewarded(const Engine::AdEventArgs&);
    void RewardBasedVideo_OnAdStarted(const Engine::AdEventArgs&);
    void RewardBasedVideo_OnAdClosed(const Engine::AdEventArgs&);
    void RewardBasedVideo_OnAdFailedToLoad(const Engine::AdEventArgs&);

    /// Listens to a network notification with handler M, which runs once this manager has initialised (scene data
    /// may load through a manager that never does, and it has no slot records to tell).
    template <void (QFRequestAdsManager::*M)(const Engine::AdEventArgs&)>
    void Listen(Engine::BoundEvent<Engine::AdEventArgs>& notification) {
        notification.AddListener<&QFRequestAdsManager::IfInitialized<M>>(this);
    }
    template <void (QFRequestAdsManager::*M)(const Engine::AdEventArgs&)>
    void IfInitialized(const Engine::AdEventArgs& args) {
        if (initialized) (this->*M)(args);
    }

    std::shared_ptr<Engine::RequestInterstitialAd> networkInterstitial;
    std::shared_ptr<Engine::RequestRewardedVideoAd> rewardBasedVideo;
};

} // namespace QuillfenSDK::Ads
