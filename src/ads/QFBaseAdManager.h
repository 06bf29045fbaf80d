// SPDX-License-Identifier: MIT
#pragma once

#include "ads/IQFAdManager.h"
#include "ads/QFAd.h"
#include "ads/QFRewardedVideoAd.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

namespace QuillfenSDK::Ads {

/// An ad network behind three slots (banner, interstitial, rewarded video). The base answers availability from
/// the slot states and cool-downs; the networks' managers load and show, and move the slots with notifications.
class QFBaseAdManager : public Engine::Component, public IQFAdManager {
public:
    /// The network's application identifier on the other mobile platform; nothing here reads it.
    std::string appIDIOS;
    std::string appIDAndroid;
    /// A display name used in log lines.
    std::string adManagerIdentifier;
    QFAd bannerAd;
    QFAd interstitialAd;
    QFRewardedVideoAd rewardedVideoAd;

    const std::string& AdManagerIdentifier() const { return adManagerIdentifier; }
    QFAd& BannerAd() { return bannerAd; }
    QFAd& InterstitialAd() { return interstitialAd; }
    QFRewardedVideoAd& RewardedVideoAd() { return rewardedVideoAd; }
    const std::string& AppID() const { return appIDAndroid; }

    /// Slots initialised, then the manager counts as initialised, then the auto-loading slots are requested
    /// (banner, interstitial, rewarded video) through the virtual load operations.
    void Initialize() override;
    bool IsInitialized() const override { return initialized; }
    bool IsBannerLoaded() override { return IsAvailable(bannerAd); }
    bool IsInterstitialLoaded() override { return IsAvailable(interstitialAd); }
    bool IsRewardedVideoLoaded() override { return IsAvailable(rewardedVideoAd); }
    void LoadBanner() override { bannerAd.Load(); }
    void LoadInterstitial() override { interstitialAd.Load(); }
    void LoadRewardedVideo() override { rewardedVideoAd.Load(); }

    static void Describe(Engine::TypeBuilder<QFBaseAdManager>& t);

protected:
    /// Schedules "LoadInterstitial" after the slot's reloadDelay of game time, when the slot loads by itself
    /// and is not loaded.
    void ReloadIfNotLoadedInterstitial();
    void ReloadIfNotLoadedRewardedVideo();
    /// False while the rewarded slot waits for an interstitial that is being requested.
    bool RewardedVideoEnabledToLoad() const;

    bool initialized = false;

private:
    static bool IsAvailable(const QFAd& ad) { return ad.state == QFAdState::Loaded && !ad.IsTimeOut(); }
};

} // namespace QuillfenSDK::Ads
