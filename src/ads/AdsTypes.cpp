// SPDX-License-Identifier: MIT
#include "ads/AdsTypes.h"

#include "ads/AdScreenEvents.h"
#include "ads/InterstitialPacing.h"
#include "ads/MediationAds.h"
#include "ads/QFAdClient.h"
#include "ads/QFPlacementAdsManager.h"
#include "ads/QFRequestAdsManager.h"
#include "ads/ShowInterstitial.h"
#include "ads/SuggestReward.h"
#include "core/registry/TypeRegistry.h"

namespace Ads {

// Gives the registry the ad types, each under the string name passed beside it. That name is
// written out by hand and is independent of the C++ one: MediationAds stands bare, the pacing
// types start with Management, the others with QuillfenSDK.Ads. Renaming a class therefore leaves
// its registered name as it was.
void RegisterAdsTypes(Engine::TypeRegistry& registry) {
    using namespace QuillfenSDK::Ads;
    registry.Register<QFAdSettings>("QuillfenSDK.Ads.QFAdSettings");
    registry.Register<QFAd>("QuillfenSDK.Ads.QFAd");
    registry.Register<QFRewardedVideoAd>("QuillfenSDK.Ads.QFRewardedVideoAd");
    // Registered ahead of QFAdClient, whose Describe names this type as its base.
    registry.Register<QFBaseAdManager>("QuillfenSDK.Ads.QFBaseAdManager");
    registry.Register<QFAdClient>("QuillfenSDK.Ads.QFAdClient");
    registry.Register<QFRequestAdsManager>("QuillfenSDK.Ads.QFRequestAdsManager");
    registry.Register<QFPlacementAdsManager>("QuillfenSDK.Ads.QFPlacementAdsManager");
    registry.Register<MediationAds>("MediationAds");
    registry.Register<QuillfenSDK::Ads::AdScreenEvents>("QuillfenSDK.Ads.AdScreenEvents");
    registry.Register<Management::InterstitialPacing>("Management.InterstitialPacing");
    registry.Register<Management::ShowInterstitial>("Management.ShowInterstitial");
    registry.Register<Management::SuggestReward>("Management.SuggestReward");
}

} // namespace Ads
