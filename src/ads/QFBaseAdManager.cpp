// SPDX-License-Identifier: MIT
#include "ads/QFBaseAdManager.h"

#include "core/frame/DelayedCalls.h"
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
    t.Operation<&QFBaseAdManager::Initialize>("Initialize");
    t.Operation<&QFBaseAdManager::LoadBanner>("LoadBanner");
    t.Operation<&QFBaseAdManager::LoadInterstitial>("LoadInterstitial");
    t.Operation<&QFBaseAdManager::LoadRewardedVideo>("LoadRewardedVideo");
    t.Operation<&QFBaseAdManager::ShowBanner>("ShowBanner");
    t.Operation<&QFBaseAdManager::HideBanner>("HideBanner");
    t.Operation<&QFBaseAdManager::ShowInterstitial>("ShowInterstitial");
    t.Operation<&QFBaseAdManager::ShowRewardedVideo>("ShowRewardedVideo");
}

} // namespace QuillfenSDK::Ads
