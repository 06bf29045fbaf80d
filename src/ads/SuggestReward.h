// SPDX-License-Identifier: MIT
#pragma once

#include "ads/ResetCoundDownMethod.h"
#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <cstdint>
#include <string>

namespace Management {

/// Decides whether a rewarded video may be offered (a minute countdown whose start persists in the preferences,
/// a master switch, a loaded video at the ad client), starts it on acceptance and reports whether the reward was
/// earned.
class SuggestReward : public Engine::Component {
public:
    /// Master switch: false allows no suggestion.
    bool suggest = true;
    /// Preferences key of the countdown's start, stored as regional date-time text.
    std::string key = "LastRevive";
    ResetCoundDownMethod resetMethod = ResetCoundDownMethod::ShowVideo;
    /// Minimum minutes between two suggestions.
    int32_t minutesCountDown = 0;
    Engine::BoundEvent<> OnSuggestAllowed;
    Engine::BoundEvent<> OnSuggestDisallowed;
    Engine::BoundEvent<> OnRewardComplete;
    Engine::BoundEvent<> OnRewardFail;

    bool Suggest() const { return suggest; }
    void SetSuggest(bool s) { suggest = s; }

    /// Invokes OnSuggestAllowed or OnSuggestDisallowed.
    void Check();
    /// Starts a rewarded video through the ad client when one is loaded.
    void Show();
    /// Stores the current local date-time under key.
    void ResetCountDown();

    static void Describe(Engine::TypeBuilder<SuggestReward>& t);

private:
    void RewardBasedVideo_OnAdRewarded();
    void RewardBasedVideo_OnAdClosed();
    bool Allowed() const;

    /// Whether the reward notification arrived for the current video; cleared by the next Show.
    bool rewarded = false;
};

} // namespace Management
