// SPDX-License-Identifier: MIT
#include "ads/QFAdClient.h"

#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

// Puts one client in front of a list of ad managers kept in priority order. Awake settles which
// client survives, initialises the managers and then links its own slots to theirs. Load requests
// go to the first initialised manager, show requests to the first that also has the ad loaded.
void QFAdClient::Awake() {
    if (instance.Get()) {
        Engine::Destroy(this);
        // The managers listed by a duplicate go with it, before any of them is initialised here.
        for (const auto& m : adManagers)
            if (QFBaseAdManager* manager = m.Get()) Engine::Destroy(manager);
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(gameObject());
    for (const auto& m : adManagers) {
        QFBaseAdManager* manager = m.Get();
        if (!manager) continue;
        Engine::DontDestroyOnLoad(manager->gameObject());
        manager->Initialize();
    }
    // Comes after the managers, because the linking skips a manager that has no records yet.
    Initialize();
}

void QFAdClient::Initialize() {
    // Has to come first: the client's own banner and interstitial records are used below without a
    // check.
    QFBaseAdManager::Initialize();
    for (const auto& m : adManagers) {
        QFBaseAdManager* manager = m.Get();
        // The banner record stands for the interstitial one too, so a manager must make both
        // together.
        if (!manager || !manager->bannerAd.adEvents) continue;
        bannerAd.adEvents->AttachTo(*manager->bannerAd.adEvents);
        interstitialAd.adEvents->AttachTo(*manager->interstitialAd.adEvents);
        if (auto* own = rewardedVideoAd.AdEvents(); own && manager->rewardedVideoAd.AdEvents())
            own->AttachTo(*manager->rewardedVideoAd.AdEvents());
    }
}

bool QFAdClient::IsBannerLoaded() {
    for (const auto& m : adManagers)
        if (QFBaseAdManager* manager = m.Get(); manager && manager->IsBannerLoaded()) return true;
    return false;
}

bool QFAdClient::IsInterstitialLoaded() {
    for (const auto& m : adManagers)
        if (QFBaseAdManager* manager = m.Get(); manager && manager->IsInterstitialLoaded()) return true;
    return false;
}

bool QFAdClient::IsRewardedVideoLoaded() {
    for (const auto& m : adManagers)
        if (QFBaseAdManager* manager = m.Get(); manager && manager->IsRewardedVideoLoaded()) return true;
    return false;
}

// Takes the first live, initialised manager in list order, whether or not it has an ad. With none
// it answers null and the load calls do nothing.
QFBaseAdManager* QFAdClient::FirstInitialized() const {
    for (const auto& m : adManagers)
        if (QFBaseAdManager* manager = m.Get(); manager && manager->IsInitialized()) return manager;
    return nullptr;
}

void QFAdClient::LoadBanner() {
    if (QFBaseAdManager* manager = FirstInitialized()) manager->LoadBanner();
}

void QFAdClient::LoadInterstitial() {
    if (QFBaseAdManager* manager = FirstInitialized()) manager->LoadInterstitial();
}

void QFAdClient::LoadRewardedVideo() {
    if (QFBaseAdManager* manager = FirstInitialized()) manager->LoadRewardedVideo();
}

void QFAdClient::ShowBanner() {
    for (const auto& m : adManagers)
        if (QFBaseAdManager* manager = m.Get(); manager && manager->IsInitialized() && manager->IsBannerLoaded()) {
            manager->ShowBanner();
            return;
        }
}

void QFAdClient::HideBanner() {
    // Goes through the whole list without stopping, as more than one manager may have a banner
    // showing.
    for (const auto& m : adManagers)
        if (QFBaseAdManager* manager = m.Get();
            manager && manager->IsInitialized() && manager->bannerAd.state == QFAdState::Showing)
            manager->HideBanner();
}

// Stops at the first manager that can show. If the first is not initialised, the second has no ad
// and the third has one, two refusals are logged and the third shows. When none can, the request
// ends with the log lines alone.
void QFAdClient::ShowThroughFirstAvailable(std::string_view kind, bool (*available)(IQFAdManager&),
                                          void (*show)(IQFAdManager&)) {
    Engine::Log::Debugf("Try show {}", kind);
    for (const auto& m : adManagers) {
        QFBaseAdManager* manager = m.Get();
        if (!manager) continue;
        // The order matters: a manager that is not initialised is not asked for its ad.
        if (manager->IsInitialized() && available(*manager)) {
            Engine::Log::Debugf("{} + can show {}", manager->adManagerIdentifier, kind);
            show(*manager);
            return;
        }
        Engine::Log::Debugf("{} + canNOT show {}", manager->adManagerIdentifier, kind);
    }
}

void QFAdClient::ShowInterstitial() {
    ShowThroughFirstAvailable(
        "interstitial", [](IQFAdManager& m) { return m.IsInterstitialLoaded(); }, [](IQFAdManager& m) { m.ShowInterstitial(); });
}

void QFAdClient::ShowRewardedVideo() {
    ShowThroughFirstAvailable(
        "rewarded", [](IQFAdManager& m) { return m.IsRewardedVideoLoaded(); }, [](IQFAdManager& m) { m.ShowRewardedVideo(); });
}

void QFAdClient::Describe(Engine::TypeBuilder<QFAdClient>& t) {
    t.Base<QFBaseAdManager>();
    t.Field("adManagers", &QFAdClient::adManagers).Doc("The network managers in priority order");
}

} // namespace QuillfenSDK::Ads
