// SPDX-License-Identifier: MIT
#include "ads/QFAdClient.h"

#include "core/Log.h"
#include "core/Runtime.h"
#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

void QFAdClient::Awake() {
    if (instance.Get()) {
        Engine::Destroy(this);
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
    Initialize();
}

void QFAdClient::Initialize() {
    QFBaseAdManager::Initialize();
    for (const auto& m : adManagers) {
        QFBaseAdManager* manager = m.Get();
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
    for (const auto& m : adManagers)
        if (QFBaseAdManager* manager = m.Get();
            manager && manager->IsInitialized() && manager->bannerAd.state == QFAdState::Showing)
            manager->HideBanner();
}

void QFAdClient::ShowThroughFirstAvailable(std::string_view kind, bool (QFBaseAdManager::*available)(),
                                          void (QFBaseAdManager::*show)()) {
    Engine::Log::Debugf("Try show {}", kind);
    for (const auto& m : adManagers) {
        QFBaseAdManager* manager = m.Get();
        if (!manager) continue;
        if (manager->IsInitialized() && (manager->*available)()) {
            Engine::Log::Debugf("{} + can show {}", manager->adManagerIdentifier, kind);
            (manager->*show)();
            return;
        }
        Engine::Log::Debugf("{} + canNOT show {}", manager->adManagerIdentifier, kind);
    }
}

void QFAdClient::ShowInterstitial() {
    ShowThroughFirstAvailable("interstitial", &QFBaseAdManager::IsInterstitialLoaded, &QFBaseAdManager::ShowInterstitial);
}

void QFAdClient::ShowRewardedVideo() {
    ShowThroughFirstAvailable("rewarded", &QFBaseAdManager::IsRewardedVideoLoaded, &QFBaseAdManager::ShowRewardedVideo);
}

void QFAdClient::Describe(Engine::TypeBuilder<QFAdClient>& t) {
    t.Base<QFBaseAdManager>();
    t.Field("adManagers", &QFAdClient::adManagers);
}

} // namespace QuillfenSDK::Ads
