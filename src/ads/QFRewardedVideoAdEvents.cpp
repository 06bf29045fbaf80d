// SPDX-License-Identifier: MIT
#include "ads/QFRewardedVideoAdEvents.h"

namespace QuillfenSDK::Ads {

// Adds the reward to the repeated notifications, so listeners on this record hear it too.
void QFRewardedVideoAdEvents::AttachTo(QFRewardedVideoAdEvents& other) {
    QFAdEvents::AttachTo(other);
    other.OnRewarded.AddListener<&QFRewardedVideoAdEvents::Reward>(this);
}

} // namespace QuillfenSDK::Ads
