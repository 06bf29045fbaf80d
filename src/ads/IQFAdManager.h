// SPDX-License-Identifier: MIT
#pragma once

namespace QuillfenSDK::Ads {

/// What the game asks of an ad network: three slots, loaded and shown on request.
class IQFAdManager {
public:
    virtual ~IQFAdManager() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LoadBanner() = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
};

} // namespace QuillfenSDK::Ads
