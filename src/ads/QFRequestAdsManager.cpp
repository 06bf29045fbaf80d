// SPDX-License-Identifier: MIT
#include "ads/QFRequestAdsManager.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/RequestAdsSdk.h"

namespace QuillfenSDK::Ads {

// Requests ads from the network one at a time and passes its notices on to the slots. Initialize
// fetches the shared rewarded-video object, adds the handlers and then runs the shared start-up,
// whose auto-loads come back through the load methods here. A load marks its slot Loading and
// sends a request; the network's answer arrives in a handler, which raises the slot's event or
// schedules another request. Shows check availability first.
void QFRequestAdsManager::Initialize() {
    if (Engine::AdSimulator* network = Engine::Service<Engine::AdSimulator>()) {
        network->request().Initialize([] {});
        rewardBasedVideo = network->request().SharedRewardedVideo();
        Listen<&QFRequestAdsManager::RewardBasedVideo_OnAdLoaded>(rewardBasedVideo->OnAdLoaded);
        Listen<&QFRequestAdsManager::RewardBasedVideo_OnAdOpening>(rewardBasedVideo->OnAdOpening);
        Listen<&QFRequestAdsManager::RewardBasedVideo_OnAdRewarded>(rewardBasedVideo->OnAdRewarded);
        Listen<&QFRequestAdsManager::RewardBasedVideo_OnAdStarted>(rewardBasedVideo->OnAdStarted);
        Listen<&QFRequestAdsManager::RewardBasedVideo_OnAdClosed>(rewardBasedVideo->OnAdClosed);
        Listen<&QFRequestAdsManager::RewardBasedVideo_OnAdFailedToLoad>(rewardBasedVideo->OnAdFailedToLoad);
    }
    // Comes last because its rewarded auto-load needs the shared object fetched above. Without the
    // network service that object stays null, and the load and availability methods test for it.
    QFBaseAdManager::Initialize();
}

// The slot state and cool-down are checked first, then the pointer, which is null until a first
// request has created an interstitial, and only then the network object itself.
bool QFRequestAdsManager::IsInterstitialLoaded() {
    return QFBaseAdManager::IsInterstitialLoaded() && networkInterstitial && networkInterstitial->IsLoaded();
}

bool QFRequestAdsManager::IsRewardedVideoLoaded() {
    return QFBaseAdManager::IsRewardedVideoLoaded() && rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

Engine::AdRequest QFRequestAdsManager::CreateDefaultAdRequest() const {
    Engine::AdRequest::Builder builder;
    if (testDeviceOn)
        builder.AddTestDevice(Engine::RequestAdsSdk::kSimulatorDevice)
            .AddTestDevice(Engine::SystemInfo::deviceUniqueIdentifier());
    return builder.Build();
}

void QFRequestAdsManager::LoadInterstitial() {
    // Set before the request goes out, so a rewarded request made in the meantime waits, and so a
    // loaded notification raised during the Load call is not overwritten by Loading.
    interstitialAd.state = QFAdState::Loading;
    Engine::AdSimulator* network = Engine::Service<Engine::AdSimulator>();
    if (!network) return;
    // Each request replaces the held object, so the handlers have to be added again every time.
    // They are added before Load so that no early notification is missed.
    networkInterstitial = network->request().CreateInterstitial(interstitialAd.adSettings.androidID);
    Listen<&QFRequestAdsManager::NetworkInterstitial_OnAdLoaded>(networkInterstitial->OnAdLoaded);
    Listen<&QFRequestAdsManager::NetworkInterstitial_OnAdClosed>(networkInterstitial->OnAdClosed);
    Listen<&QFRequestAdsManager::NetworkInterstitial_OnAdOpening>(networkInterstitial->OnAdOpening);
    Listen<&QFRequestAdsManager::NetworkInterstitial_OnAdFailedToLoad>(networkInterstitial->OnAdFailedToLoad);
    networkInterstitial->Load(CreateDefaultAdRequest());
}

// A request held back by the interstitial leaves the slot's state as it was and is only
// rescheduled when the slot loads by itself. Otherwise the shared object is reused, with the ad
// unit passed along with the request.
void QFRequestAdsManager::LoadRewardedVideo() {
    if (!RewardedVideoEnabledToLoad()) {
        ReloadIfNotLoadedRewardedVideo();
        return;
    }
    rewardedVideoAd.state = QFAdState::Loading;
    if (rewardBasedVideo) rewardBasedVideo->Load(CreateDefaultAdRequest(), rewardedVideoAd.adSettings.androidID);
}

void QFRequestAdsManager::ShowBanner() { Engine::Log::Errorf("{}: show banner is not implemented", adManagerIdentifier); }

void QFRequestAdsManager::HideBanner() { Engine::Log::Errorf("{}: hide banner is not implemented", adManagerIdentifier); }

// The availability check also guarantees a non-null network object; when it fails, the call does
// nothing.
void QFRequestAdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) networkInterstitial->Show();
}

void QFRequestAdsManager::ShowRewardedVideo() {
    if (IsRewardedVideoLoaded()) rewardBasedVideo->Show();
}

void QFRequestAdsManager::NetworkInterstitial_OnAdLoaded(const Engine::AdEventArgs&) {
    Engine::Log::Debugf("{} has loaded interstitial", adManagerIdentifier);
    interstitialAd.adEvents->Loaded();
}

void QFRequestAdsManager::NetworkInterstitial_OnAdOpening(const Engine::AdEventArgs&) {
    Engine::Log::Debugf("{} has started interstitial", adManagerIdentifier);
    interstitialAd.adEvents->Showed();
}

void QFRequestAdsManager::NetworkInterstitial_OnAdClosed(const Engine::AdEventArgs&) {
    // Still Showing here, so an auto-loading slot is requested again.
    ReloadIfNotLoadedInterstitial();
    interstitialAd.adEvents->Closed();
}

// The slot is still Loading after a failure, which is not Loaded, so an auto-loading slot gets a
// new request after its delay. Until then a rewarded request that waits for the interstitial keeps
// waiting.
void QFRequestAdsManager::NetworkInterstitial_OnAdFailedToLoad(const Engine::AdEventArgs&) { ReloadIfNotLoadedInterstitial(); }

void QFRequestAdsManager::RewardBasedVideo_OnAdLoaded(const Engine::AdEventArgs&) { rewardedVideoAd.adEvents->Loaded(); }

// Raises only the reward; the close arrives as its own notification. A plain event record has no
// reward to raise, so it is skipped.
void QFRequestAdsManager::RewardBasedVideo_OnAdRewarded(const Engine::AdEventArgs&) {
    if (auto* events = rewardedVideoAd.AdEvents()) events->Reward();
}

void QFRequestAdsManager::RewardBasedVideo_OnAdStarted(const Engine::AdEventArgs&) {
    rewardedVideoAd.adEvents->Showed();
    Engine::Log::Debugf("{} has started rewarded", adManagerIdentifier);
}

void QFRequestAdsManager::RewardBasedVideo_OnAdClosed(const Engine::AdEventArgs&) { rewardedVideoAd.adEvents->Closed(); }

// Schedules LoadRewardedVideo, which checks the interstitial again when it runs, so the retry
// itself may be put off by another delay.
void QFRequestAdsManager::RewardBasedVideo_OnAdFailedToLoad(const Engine::AdEventArgs&) { ReloadIfNotLoadedRewardedVideo(); }

void QFRequestAdsManager::Describe(Engine::TypeBuilder<QFRequestAdsManager>& t) {
    t.Base<QFBaseAdManager>();
    t.Field("testDeviceOn", &QFRequestAdsManager::testDeviceOn).Doc("Every ad request names the simulator and this device as test devices");
}

} // namespace QuillfenSDK::Ads
