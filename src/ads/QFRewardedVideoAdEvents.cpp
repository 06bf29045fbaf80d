// SPDX-License-Identifier: MIT
#include "ads/QFRewardedVideoAdEvents.h"

namespace QuillfenSDK::Ads {

// Links this record behind other, so that a reward raised there is raised here too.
void QFRewardedVideoAdEvents::AttachTo(QFRewardedVideoAdEvents& other) {
    QFAdEvents::AttachTo(other);
    Repeat<&QFRewardedVideoAdEvents::Reward, QFRewardedVideoAdEvents>(other.OnRewarded);
}

} // namespace QuillfenSDK::Ads
