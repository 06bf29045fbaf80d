// SPDX-License-Identifier: MIT
#pragma once

#include "ads/QFAdEvents.h"

namespace QuillfenSDK::Ads {

/// A rewarded slot's notifications: the four of every slot and the reward.
class QFRewardedVideoAdEvents : public QFAdEvents {
public:
    AdEventList OnRewarded;

    void Reward() { OnRewarded.Invoke(); }

    /// Repeats other's four slot notifications, then its reward.
    void AttachTo(QFRewardedVideoAdEvents& other);
};

} // namespace QuillfenSDK::Ads
