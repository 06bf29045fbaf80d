// SPDX-License-Identifier: MIT
#include "ads/SuggestReward.h"

#include "ads/QFAdClient.h"
#include "core/log/Log.h"
#include "core/prefs/Preferences.h"
#include "core/text/RegionalDateFormat.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"

namespace Management {

using QuillfenSDK::Ads::QFAdClient;

bool SuggestReward::Allowed() const {
    if (!suggest) return false;
    const Engine::DateTime now = Engine::Time::Now();
    double minutes = 0;
    if (Engine::Preferences::HasKey(key)) {
        const auto start = Engine::RegionalDateFormat::Parse(Engine::Preferences::GetString(key));
        // Text this format cannot read (another region, another type under the key) counts as an elapsed countdown.
        minutes = start ? now.SecondsSince(*start) / 60.0 : minutesCountDown + 1.0;
    } else {
        minutes = minutesCountDown + 1.0;
    }
    if (!(minutes > minutesCountDown)) return false;
    QFAdClient* client = QFAdClient::Instance();
    return client && client->IsRewardedVideoLoaded();
}

void SuggestReward::Check() {
    if (Allowed()) {
        Engine::Log::Debug("Reward suggestion is allowed");
        OnSuggestAllowed.Invoke();
        if (resetMethod == ResetCoundDownMethod::Allowed) ResetCountDown();
    } else {
        Engine::Log::Debug("Reward suggestion is NOT allowed");
        OnSuggestDisallowed.Invoke();
    }
    if (resetMethod == ResetCoundDownMethod::Check) ResetCountDown();
}

void SuggestReward::Show() {
    QFAdClient* client = QFAdClient::Instance();
    if (client && client->IsRewardedVideoLoaded()) {
        if (auto* events = client->RewardedVideoAd().AdEvents()) {
            events->OnRewarded.AddListener<&SuggestReward::RewardBasedVideo_OnAdRewarded>(this);
            events->OnClosed.AddListener<&SuggestReward::RewardBasedVideo_OnAdClosed>(this);
        }
        rewarded = false;
        client->ShowRewardedVideo();
    }
    if (resetMethod == ResetCoundDownMethod::ShowVideo) ResetCountDown();
}

void SuggestReward::ResetCountDown() {
    Engine::Preferences::SetString(key, Engine::RegionalDateFormat::Format(Engine::Time::Now()));
}

void SuggestReward::RewardBasedVideo_OnAdRewarded() { rewarded = true; }

void SuggestReward::RewardBasedVideo_OnAdClosed() {
    if (rewarded) {
        OnRewardComplete.Invoke();
        Engine::Log::Debug("OnRewardComplete Invoked");
        if (resetMethod == ResetCoundDownMethod::Reward) ResetCountDown();
    } else {
        OnRewardFail.Invoke();
        Engine::Log::Debug("OnRewardFail Invoked");
    }
    if (QFAdClient* client = QFAdClient::Instance())
        if (auto* events = client->RewardedVideoAd().AdEvents()) {
            events->OnRewarded.RemoveListener<&SuggestReward::RewardBasedVideo_OnAdRewarded>(this);
            events->OnClosed.RemoveListener<&SuggestReward::RewardBasedVideo_OnAdClosed>(this);
        }
    if (resetMethod == ResetCoundDownMethod::CloseVideo) ResetCountDown();
}

void SuggestReward::Describe(Engine::TypeBuilder<SuggestReward>& t) {
    t.Field("suggest", &SuggestReward::suggest);
    t.Field("key", &SuggestReward::key);
    t.Field("resetMethod", &SuggestReward::resetMethod);
    t.Field("minutesCountDown", &SuggestReward::minutesCountDown);
    t.Event("OnSuggestAllowed", &SuggestReward::OnSuggestAllowed);
    t.Event("OnSuggestDisallowed", &SuggestReward::OnSuggestDisallowed);
    t.Event("OnRewardComplete", &SuggestReward::OnRewardComplete);
    t.Event("OnRewardFail", &SuggestReward::OnRewardFail);
    t.Property<&SuggestReward::Suggest, &SuggestReward::SetSuggest>("Suggest");
    t.Operation<&SuggestReward::Check>("Check");
    t.Operation<&SuggestReward::Show>("Show");
    t.Operation<&SuggestReward::ResetCountDown>("ResetCountDown");
}

} // namespace Management
