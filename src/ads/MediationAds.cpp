// SPDX-License-Identifier: MIT
#include "ads/MediationAds.h"

#include "core/frame/DelayedCalls.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"

MediationAds::MediationAds()
    : appIDAndroid(Engine::BuildSettings::GetString("mediationAppId")),
      interstitialAdUnitId(Engine::BuildSettings::GetString("mediationInterstitialAdUnitId")),
      rewardedAdUnitId(Engine::BuildSettings::GetString("mediationRewardedAdUnitId")) {}

void MediationAds::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void MediationAds::Complete(float delay) { Engine::Invoke(this, "Complete", delay); }

void MediationAds::Describe(Engine::TypeBuilder<MediationAds>& t) {
    t.Field("appIDAndroid", &MediationAds::appIDAndroid);
    t.Field("interstitialAdUnitId", &MediationAds::interstitialAdUnitId);
    t.Field("rewardedAdUnitId", &MediationAds::rewardedAdUnitId);
    t.Operation<&MediationAds::InitializeInterstitialAds>("InitializeInterstitialAds");
    t.Operation<&MediationAds::InitializeRewardedAds>("InitializeRewardedAds");
    t.Operation<&MediationAds::ShowRewardedBasedVideo>("ShowRewardedBasedVideo");
    // The zero-argument Complete comes first: delayed calls by name take the first operation of that name.
    t.Operation<static_cast<void (MediationAds::*)()>(&MediationAds::Complete)>("Complete");
    t.Operation<static_cast<void (MediationAds::*)(float)>(&MediationAds::Complete)>("Complete");
}
