// SPDX-License-Identifier: MIT
#include "ads/QFAdEvents.h"

namespace QuillfenSDK::Ads {

// Forwards another record's four notifications to this one, which must already be owned by a
// shared_ptr because Repeat takes a weak reference to it.
QFAdEvents::~QFAdEvents() = default;

void QFAdEvents::AttachTo(QFAdEvents& other) {
    Repeat<&QFAdEvents::Showed, QFAdEvents>(other.OnShowed);
    Repeat<&QFAdEvents::Closed, QFAdEvents>(other.OnClosed);
    Repeat<&QFAdEvents::Loaded, QFAdEvents>(other.OnLoaded);
    Repeat<&QFAdEvents::LoadFailed, QFAdEvents>(other.OnLoadFailed);
}

} // namespace QuillfenSDK::Ads
