// SPDX-License-Identifier: MIT
#pragma once

#include "ads/QFBaseAdManager.h"
#include "core/object/Ref.h"

#include <string_view>
#include <vector>

namespace QuillfenSDK::Ads {

/// The game's one ad manager: an ordered list of network managers presented as one. It shows through the first
/// initialised manager that has the ad, and its own slots repeat every listed manager's notifications, so one
/// subscription here hears all networks. The first client created stays in use; a later one removes itself and
/// its managers.
class QFAdClient : public QFBaseAdManager {
public:
    /// The client in use, or null.
    static QFAdClient* Instance() { return instance.Get(); }

    /// The network managers in priority order.
    std::vector<Engine::Ref<QFBaseAdManager>> adManagers;

    void Awake() override;

    void Initialize() override;
    bool IsBannerLoaded() override;
    bool IsInterstitialLoaded() override;
    bool IsRewardedVideoLoaded() override;
    void LoadBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;

    static void Describe(Engine::TypeBuilder<QFAdClient>& t);

private:
    /// The first initialised manager, or null.
    QFBaseAdManager* FirstInitialized() const;
    /// Logs the try, then shows through the first initialised manager that has the ad, logging each manager asked.
    void ShowThroughFirstAvailable(std::string_view kind, bool (*available)(IQFAdManager&), void (*show)(IQFAdManager&));

    static inline Engine::Ref<QFAdClient> instance;
};

} // namespace QuillfenSDK::Ads
