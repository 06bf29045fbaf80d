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

// Gates and runs an offer of a rewarded video. Check asks Allowed, which needs the switch, an
// elapsed countdown and a loaded video, and raises the matching event. Show subscribes to the ad's
// events and starts the video; the reward handler only sets a flag, which the close handler turns
// into OnRewardComplete or OnRewardFail. The countdown's start lives in the preferences under key,
// and resetMethod picks the one moment in this flow that rewrites it.
bool SuggestReward::Allowed() const {
    if (!suggest) return false;
    const Engine::DateTime now = Engine::Time::Now();
    double minutes = 0;
    if (Engine::Preferences::HasKey(key)) {
        const auto start = Engine::RegionalDateFormat::Parse(Engine::Preferences::GetString(key));
        // Text this format cannot read (another region, another type under the key) counts as an elapsed countdown.
        minutes = start ? now.SecondsSince(*start) / 60.0 : minutesCountDown + 1.0;
    } else {
        // With no stored start the countdown counts as over: the value is put one minute past the
        // limit so that it passes the strict comparison below, for example 6 > 5 when
        // minutesCountDown is 5.
        minutes = minutesCountDown + 1.0;
    }
    // Strictly greater: with minutesCountDown 5, exactly 300 seconds give 5.0 and still refuse,
    // while 301 seconds pass.
    if (!(minutes > minutesCountDown)) return false;
    QFAdClient* client = QFAdClient::Instance();
    return client && client->IsRewardedVideoLoaded();
}

void SuggestReward::Check() {
    if (Allowed()) {
        Engine::Log::Debug("Reward suggestion is allowed");
        OnSuggestAllowed.Invoke();
        // Runs after the listeners, so they still find the old start under key.
        if (resetMethod == ResetCoundDownMethod::Allowed) ResetCountDown();
    } else {
        Engine::Log::Debug("Reward suggestion is NOT allowed");
        OnSuggestDisallowed.Invoke();
    }
    // Outside the branch, so in this mode both answers restart the countdown, which then measures
    // the time since the previous Check.
    if (resetMethod == ResetCoundDownMethod::Check) ResetCountDown();
}

// Looks only for a loaded video; the switch and the countdown are not consulted here, so callers
// that want them respected go through Check first.
void SuggestReward::Show() {
    QFAdClient* client = QFAdClient::Instance();
    if (client && client->IsRewardedVideoLoaded()) {
        if (auto* events = client->RewardedVideoAd().AdEvents()) {
            events->OnRewarded.AddListener<&SuggestReward::RewardBasedVideo_OnAdRewarded>(this);
            events->OnClosed.AddListener<&SuggestReward::RewardBasedVideo_OnAdClosed>(this);
        }
        // Cleared before the video starts, so a reward earned by an earlier video cannot count for
        // this one.
        rewarded = false;
        client->ShowRewardedVideo();
    }
    if (resetMethod == ResetCoundDownMethod::ShowVideo) ResetCountDown();
}

// Writes with the same RegionalDateFormat that Allowed parses with; the two must stay in step, or
// the stored start can no longer be read.
void SuggestReward::ResetCountDown() {
    Engine::Preferences::SetString(key, Engine::RegionalDateFormat::Format(Engine::Time::Now()));
}

void SuggestReward::RewardBasedVideo_OnAdRewarded() { rewarded = true; }

// Depends on the reward notification coming before the close: the flag is read here once, and the
// listeners are then removed, so a later reward would go unnoticed.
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
    // Restarts after a close with or without the reward, unlike the Reward mode above, which needs
    // the reward.
    if (resetMethod == ResetCoundDownMethod::CloseVideo) ResetCountDown();
}

void SuggestReward::Describe(Engine::TypeBuilder<SuggestReward>& t) {
    t.Field("suggest", &SuggestReward::suggest).Doc("Master switch: false allows no suggestion");
    t.Field("key", &SuggestReward::key).Doc("Preferences key of the countdown's start, stored as regional date-time text");
    t.Field("resetMethod", &SuggestReward::resetMethod).Doc("The moment the countdown restarts: Check, Allowed, ShowVideo, CloseVideo or Reward");
    t.Field("minutesCountDown", &SuggestReward::minutesCountDown).Doc("Minimum minutes between two suggestions");
    t.Event("OnSuggestAllowed", &SuggestReward::OnSuggestAllowed).Doc("Check found an offer allowed: countdown over, switch on, a rewarded video loaded");
    t.Event("OnSuggestDisallowed", &SuggestReward::OnSuggestDisallowed).Doc("Check found no offer allowed");
    t.Event("OnRewardComplete", &SuggestReward::OnRewardComplete).Doc("The rewarded video was watched to its end (bind Revive here)");
    t.Event("OnRewardFail", &SuggestReward::OnRewardFail).Doc("The rewarded video closed without its reward");
    // Goes through the getter and setter, yet reaches the same member as the "suggest" field
    // above.
    t.Property<&SuggestReward::Suggest, &SuggestReward::SetSuggest>("Suggest").Doc("The master switch of the offer");
    t.Operation<&SuggestReward::Check>("Check").Doc("Invokes OnSuggestAllowed or OnSuggestDisallowed");
    t.Operation<&SuggestReward::Show>("Show").Doc("Starts a rewarded video through the ad client when one is loaded");
    t.Operation<&SuggestReward::ResetCountDown>("ResetCountDown").Doc("Stores the current local date-time under key");
}

} // namespace Management
