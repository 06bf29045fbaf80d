// SPDX-License-Identifier: MIT
#include "ads/QFBaseAdManager.h"

#include "core/frame/DelayedCalls.h"
#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

// Holds the start-up order, the delayed re-requests and the waiting rule that the network managers
// share. Initialize prepares the slots and then requests the auto-loading ones; from then on the
// derived managers call the reload helpers when a request fails, has to wait or an ad closes. Both
// helpers and the waiting rule decide from the slot states alone.
void QFBaseAdManager::Initialize() {
    bannerAd.Initialize();
    interstitialAd.Initialize();
    rewardedVideoAd.Initialize();
    // Set before the loads, so that a handler that checks this flag also accepts a notification
    // raised during a load call.
    initialized = true;
    if (bannerAd.AutoLoad()) LoadBanner();
    if (interstitialAd.AutoLoad()) LoadInterstitial();
    // Comes after the interstitial request, because a rewarded request may have to wait on the
    // state that request leaves behind.
    if (rewardedVideoAd.AutoLoad()) LoadRewardedVideo();
}

// The state is checked now, when scheduling, not when the delay ends. With autoLoad on, a
// reloadDelay of 3 and the slot Loading, the load runs after 3 seconds of game time; with the slot
// Loaded, nothing is scheduled.
void QFBaseAdManager::ReloadIfNotLoadedInterstitial() {
    if (interstitialAd.AutoLoad() && interstitialAd.state != QFAdState::Loaded)
        Engine::Invoke(this, "LoadInterstitial", interstitialAd.ReloadDelay());
}

void QFBaseAdManager::ReloadIfNotLoadedRewardedVideo() {
    if (rewardedVideoAd.AutoLoad() && rewardedVideoAd.state != QFAdState::Loaded)
        Engine::Invoke(this, "LoadRewardedVideo", rewardedVideoAd.ReloadDelay());
}

// Only Loading holds the rewarded slot back: an Empty, Loaded or Showing interstitial lets it
// through, and with the flag off the interstitial's state does not matter.
bool QFBaseAdManager::RewardedVideoEnabledToLoad() const {
    return !rewardedVideoAd.dontLoadUntilInterstitialLoaded || interstitialAd.state != QFAdState::Loading;
}

void QFBaseAdManager::Describe(Engine::TypeBuilder<QFBaseAdManager>& t) {
    t.Field("appIDIOS", &QFBaseAdManager::appIDIOS).Doc("The network's application identifier on the other mobile platform; nothing here reads it");
    t.Field("appIDAndroid", &QFBaseAdManager::appIDAndroid).Doc("The network's application identifier; empty: the build setting \"mediationAppId\"");
    t.Field("adManagerIdentifier", &QFBaseAdManager::adManagerIdentifier).Doc("A display name used in log lines");
    t.Field("bannerAd", &QFBaseAdManager::bannerAd).Doc("The banner slot");
    t.Field("interstitialAd", &QFBaseAdManager::interstitialAd).Doc("The interstitial slot");
    t.Field("rewardedVideoAd", &QFBaseAdManager::rewardedVideoAd).Doc("The rewarded video slot");
    t.Property("initialized", &QFBaseAdManager::IsInitialized).Doc("Whether the network has been initialised");
    t.Operation<&QFBaseAdManager::Initialize>("Initialize").Doc("Slots initialised, then the manager counts as initialised, then the auto-loading slots are requested (banner, interstitial, rewarded video) through the virtual load operations");
    t.Operation<&QFBaseAdManager::LoadBanner>("LoadBanner").Doc("Requests a banner");
    t.Operation<&QFBaseAdManager::LoadInterstitial>("LoadInterstitial").Doc("Requests an interstitial");
    t.Operation<&QFBaseAdManager::LoadRewardedVideo>("LoadRewardedVideo").Doc("Requests a rewarded video");
    t.Operation<&QFBaseAdManager::ShowBanner>("ShowBanner").Doc("Shows the loaded banner");
    t.Operation<&QFBaseAdManager::HideBanner>("HideBanner").Doc("Hides the banner");
    t.Operation<&QFBaseAdManager::ShowInterstitial>("ShowInterstitial").Doc("Shows the loaded interstitial");
    t.Operation<&QFBaseAdManager::ShowRewardedVideo>("ShowRewardedVideo").Doc("Shows the loaded rewarded video");
}

} // namespace QuillfenSDK::Ads
