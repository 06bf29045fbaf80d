// SPDX-License-Identifier: MIT
#include "ads/MediationAds.h"

#include "core/frame/DelayedCalls.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"

// Carries the identifiers of a mediation network and offers its operations to scene data. The
// constructor fills the identifiers from the build settings, Awake makes the component the shared
// instance, and Complete with a delay comes back to the plain Complete through a delayed call by
// name.
MediationAds::MediationAds()
    : appIDAndroid(Engine::BuildSettings::GetString("mediationAppId")),
      interstitialAdUnitId(Engine::BuildSettings::GetString("mediationInterstitialAdUnitId")),
      rewardedAdUnitId(Engine::BuildSettings::GetString("mediationRewardedAdUnitId")) {}

void MediationAds::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
    // Replaces an earlier instance without destroying it, unlike QFAdClient, where the newcomer
    // goes.
    instance = this;
}

// The call is found by its registered name, not by a C++ overload. It reaches the zero-argument
// Complete because Describe registers that one first; in the other order the name would lead back
// to this overload.
void MediationAds::Complete(float delay) { Engine::Invoke(this, "Complete", delay); }

void MediationAds::Describe(Engine::TypeBuilder<MediationAds>& t) {
    t.Field("appIDAndroid", &MediationAds::appIDAndroid).Doc("The mediation application identifier; empty: the build setting \"mediationAppId\"");
    t.Field("interstitialAdUnitId", &MediationAds::interstitialAdUnitId).Doc("The interstitial ad unit; empty: the build setting \"mediationInterstitialAdUnitId\"");
    t.Field("rewardedAdUnitId", &MediationAds::rewardedAdUnitId).Doc("The rewarded ad unit; empty: the build setting \"mediationRewardedAdUnitId\"");
    t.Operation<&MediationAds::InitializeInterstitialAds>("InitializeInterstitialAds").Doc("Creates and requests the interstitial ad");
    t.Operation<&MediationAds::InitializeRewardedAds>("InitializeRewardedAds").Doc("Creates and requests the rewarded video ad");
    t.Operation<&MediationAds::ShowRewardedBasedVideo>("ShowRewardedBasedVideo").Doc("Shows the rewarded video when it is loaded");
    // The zero-argument Complete comes first: delayed calls by name take the first operation of that name.
    t.Operation<static_cast<void (MediationAds::*)()>(&MediationAds::Complete)>("Complete").Doc("Runs Complete after delay seconds of game time");
    t.Operation<static_cast<void (MediationAds::*)(float)>(&MediationAds::Complete)>("Complete").Doc("Runs Complete after delay seconds of game time");
}
