// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

/// The connection point for an ad-mediation network. None is connected: it loads and shows nothing, and the
/// identifiers it carries (build settings by default) are read by nothing. It survives scene loads; the one
/// created last is the instance.
class MediationAds : public Engine::Component {
public:
    MediationAds();

    static MediationAds* Instance() { return instance.Get(); }

    /// Default: the build setting "mediationAppId".
    std::string appIDAndroid;
    /// Default: the build setting "mediationInterstitialAdUnitId".
    std::string interstitialAdUnitId;
    /// Default: the build setting "mediationRewardedAdUnitId".
    std::string rewardedAdUnitId;

    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const { return rewardedAdUnitId; }

    void Awake() override;

    void InitializeInterstitialAds() {}
    void InitializeRewardedAds() {}
    bool IsRewardReady() const { return false; }
    void ShowRewardedBasedVideo() {}
    void Complete() {}
    /// Runs Complete after delay seconds of game time.
    void Complete(float delay);

    static void Describe(Engine::TypeBuilder<MediationAds>& t);

private:
    static inline Engine::Ref<MediationAds> instance;
};
