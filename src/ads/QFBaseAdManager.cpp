// SPDX-License-Identifier: MIT
#include "ads/QFBaseAdManager.h"

#include "core/DelayedCalls.h"
#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

void QFBaseAdManager::Initialize() {
    bannerAd.Initialize();
    interstitialAd.Initialize();
    rewardedVideoAd.Initialize();
    initialized = true;
    if (bannerAd.AutoLoad()) LoadBanner();
    if (interstitialAd.AutoLoad()) LoadInterstitial();
    if (rewardedVideoAd.AutoLoad()) LoadRewardedVideo();
}

void QFBaseAdManager::ReloadIfNotLoadedInterstitial() {
    if (interstitialAd.AutoLoad() && interstitialAd.state != QFAdState::Loaded)
        Engine::Invoke(this, "LoadInterstitial", interstitialAd.ReloadDelay());
}

void QFBaseAdManager::ReloadIfNotLoadedRewardedVideo() {
    if (rewardedVideoAd.AutoLoad() && rewardedVideoAd.state != QFAdState::Loaded)
        Engine::Invoke(this, "LoadRewardedVideo", rewardedVideoAd.ReloadDelay());
}

bool QFBaseAdManager::RewardedVideoEnabledToLoad() const {
    return !rewardedVideoAd.dontLoadUntilInterstitialLoaded || interstitialAd.state != QFAdState::Loading;
}

void QFBaseAdManager::Describe(Engine::TypeBuilder<QFBaseAdManager>& t) {
    t.Field("appIDIOS", &QFBaseAdManager::appIDIOS);
    t.Field("appIDAndroid", &QFBaseAdManager::appIDAndroid);
    t.Field("adManagerIdentifier", &QFBaseAdManager::adManagerIdentifier);
    t.Field("bannerAd", &QFBaseAdManager::bannerAd);
    t.Field("interstitialAd", &QFBaseAdManager::interstitialAd);
    t.Field("rewardedVideoAd", &QFBaseAdManager::rewardedVideoAd);
    t.Property("initialized", &QFBaseAdManager::IsInitialized);
    t.Operation("Initialize", &QFBaseAdManager::Initialize);
    t.Operation("LoadBanner", &QFBaseAdManager::LoadBanner);
    t.Operation("LoadInterstitial", &QFBaseAdManager::LoadInterstitial);
    t.Operation("LoadRewardedVideo", &QFBaseAdManager::LoadRewardedVideo);
    t.Operation("ShowBanner", &QFBaseAdManager::ShowBanner);
    t.Operation("HideBanner", &QFBaseAdManager::HideBanner);
    t.Operation("ShowInterstitial", &QFBaseAdManager::ShowInterstitial);
    t.Operation("ShowRewardedVideo", &QFBaseAdManager::ShowRewardedVideo);
}

} // namespace QuillfenSDK::Ads
