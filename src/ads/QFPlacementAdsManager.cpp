// SPDX-License-Identifier: MIT
#include "ads/QFPlacementAdsManager.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/PlacementAdsSdk.h"

namespace QuillfenSDK::Ads {

// Connects a network that loads its placements by itself to this manager's slots. Initialize
// starts the network, subscribes to its notices and then runs the shared start-up. After that the
// network drives: a ready, start or finish notice names a placement, the name picks the slot, and
// that slot's event record passes the news on. Availability needs both the slot's state and the
// network's own answer, while a show goes straight to the network by placement name.
void QFPlacementAdsManager::Initialize() {
    if (Engine::AdSimulator* network = Engine::Service<Engine::AdSimulator>()) {
        network->placement().Initialize(appIDAndroid, testMode);
        Engine::PlacementAdsSdk& placement = network->placement();
        placement.OnAdsReady.AddListener<&QFPlacementAdsManager::OnAdsReady>(this);
        placement.OnAdsDidError.AddListener<&QFPlacementAdsManager::OnAdsDidError>(this);
        placement.OnAdsDidStart.AddListener<&QFPlacementAdsManager::OnAdsDidStart>(this);
        placement.OnAdsDidFinish.AddListener<&QFPlacementAdsManager::AdsDidFinish>(this);
    }
    // Runs even without the network service, so the manager still counts as initialised; Ready
    // then answers false and Show does nothing.
    QFBaseAdManager::Initialize();
}

namespace {
bool Ready(const char* placement) {
    Engine::AdSimulator* network = Engine::Service<Engine::AdSimulator>();
    return network && network->placement().IsReady(placement);
}

void Show(const char* placement) {
    if (Engine::AdSimulator* network = Engine::Service<Engine::AdSimulator>()) network->placement().Show(placement);
}
} // namespace

// With autoLoad off the interstitial never counts as available here, whatever the network reports.
// The network is asked last, once the slot state, the cool-down and autoLoad have all passed.
bool QFPlacementAdsManager::IsInterstitialLoaded() {
    return QFBaseAdManager::IsInterstitialLoaded() && interstitialAd.AutoLoad() && Ready(kInterstitialPlacement);
}

bool QFPlacementAdsManager::IsRewardedVideoLoaded() {
    return QFBaseAdManager::IsRewardedVideoLoaded() && rewardedVideoAd.AutoLoad() && Ready(kRewardedPlacement);
}

// Sends nothing to the network: it only marks the slot Loading, and OnAdsReady later reports the
// ad. While the interstitial holds it back, an auto-loading slot tries again after each
// reloadDelay, so with 3 seconds at about 3, 6 and 9 seconds, until the interstitial leaves
// Loading.
void QFPlacementAdsManager::LoadRewardedVideo() {
    if (!RewardedVideoEnabledToLoad()) {
        ReloadIfNotLoadedRewardedVideo();
        return;
    }
    rewardedVideoAd.state = QFAdState::Loading;
}

void QFPlacementAdsManager::ShowBanner() { Engine::Log::Errorf("{}: show banner is not implemented", adManagerIdentifier); }

void QFPlacementAdsManager::HideBanner() { Engine::Log::Errorf("{}: hide banner is not implemented", adManagerIdentifier); }

void QFPlacementAdsManager::ShowInterstitial() { Show(kInterstitialPlacement); }

void QFPlacementAdsManager::ShowRewardedVideo() { Show(kRewardedPlacement); }

void QFPlacementAdsManager::OnAdsReady(std::string placementId) {
    // The listeners are added before the slots are initialised, so a notice can arrive when there
    // is no event record yet. The interstitial's record stands for both slots, since the base
    // initialises them together. A placement name that matches neither constant is ignored.
    if (!interstitialAd.adEvents) return;
    if (placementId == kInterstitialPlacement) {
        interstitialAd.adEvents->Loaded();
        Engine::Log::Debugf("{} has loaded interstitial", adManagerIdentifier);
    } else if (placementId == kRewardedPlacement) {
        rewardedVideoAd.adEvents->Loaded();
        Engine::Log::Debugf("{} has loaded rewarded", adManagerIdentifier);
    }
}

// The notice carries a message but no placement, so both slots are considered; one that is already
// Loaded, or does not load by itself, is left alone.
void QFPlacementAdsManager::OnAdsDidError(std::string message) {
    Engine::Log::Error("VideoNet error: " + message);
    ReloadIfNotLoadedInterstitial();
    ReloadIfNotLoadedRewardedVideo();
}

void QFPlacementAdsManager::OnAdsDidStart(std::string placementId) {
    if (!interstitialAd.adEvents) return;
    if (placementId == kInterstitialPlacement) {
        interstitialAd.adEvents->Showed();
        Engine::Log::Debugf("{} has started interstitial", adManagerIdentifier);
    } else if (placementId == kRewardedPlacement) {
        rewardedVideoAd.adEvents->Showed();
        Engine::Log::Debugf("{} has started rewarded", adManagerIdentifier);
    }
}

void QFPlacementAdsManager::OnAdsDidFinish(std::string placementId, Engine::PlacementShowResult result) {
    if (!interstitialAd.adEvents) return;
    if (placementId == kInterstitialPlacement) {
        interstitialAd.adEvents->Closed();
        // Follows the closing notification, so the reload check reads the state that notification
        // left.
        ReloadIfNotLoadedInterstitial();
        Engine::Log::Debugf("{} has finished interstitial", adManagerIdentifier);
    } else if (placementId == kRewardedPlacement) {
        // The reward is raised only for a show that finished, and before the closing notification,
        // so a listener to both hears the reward first. With any other result the listener hears
        // just the close.
        if (result == Engine::PlacementShowResult::Finished)
            if (auto* events = rewardedVideoAd.AdEvents()) events->Reward();
        rewardedVideoAd.adEvents->Closed();
        ReloadIfNotLoadedRewardedVideo();
        Engine::Log::Debugf("{} has finished interstitial", adManagerIdentifier);
    }
}

void QFPlacementAdsManager::Describe(Engine::TypeBuilder<QFPlacementAdsManager>& t) {
    t.Base<QFBaseAdManager>();
    t.Field("testMode", &QFPlacementAdsManager::testMode).Doc("Passed to the network at initialisation");
    t.Operation<&QFPlacementAdsManager::OnAdsReady>("OnAdsReady").Doc("The network's notice that a placement is ready (placement identifier)");
    t.Operation<&QFPlacementAdsManager::OnAdsDidError>("OnAdsDidError").Doc("The network's notice of an error (its message)");
    t.Operation<&QFPlacementAdsManager::OnAdsDidStart>("OnAdsDidStart").Doc("The network's notice that a placement started showing (placement identifier)");
}

} // namespace QuillfenSDK::Ads
