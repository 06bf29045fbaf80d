// SPDX-License-Identifier: MIT
#include "ads/QFAdEvents.h"

namespace QuillfenSDK::Ads {

// Lets one ad event record repeat another's notifications: a listener on each source event calls
// the matching method here, which raises this record's own event.
QFAdEvents::~QFAdEvents() = default;

void QFAdEvents::AttachTo(QFAdEvents& other) {
    other.OnShowed.AddListener<&QFAdEvents::Showed>(this);
    other.OnClosed.AddListener<&QFAdEvents::Closed>(this);
    other.OnLoaded.AddListener<&QFAdEvents::Loaded>(this);
    other.OnLoadFailed.AddListener<&QFAdEvents::LoadFailed>(this);
}

} // namespace QuillfenSDK::Ads
