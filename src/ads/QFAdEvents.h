// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"

namespace QuillfenSDK::Ads {

/// One ad notification: no arguments.
using AdEventList = Engine::BoundEvent<>;

/// The four notifications of one ad slot. A record is an object, so that a record repeating another's
/// notifications (AttachTo) stops hearing them once it is gone.
class QFAdEvents : public Engine::Object {
public:
    ~QFAdEvents() override;

    AdEventList OnLoaded;
    AdEventList OnLoadFailed;
    AdEventList OnShowed;
    AdEventList OnClosed;

    void Loaded() { OnLoaded.Invoke(); }
    void LoadFailed() { OnLoadFailed.Invoke(); }
    void Showed() { OnShowed.Invoke(); }
    void Closed() { OnClosed.Invoke(); }

    /// Repeats every notification that other raises, right after other's earlier listeners.
    void AttachTo(QFAdEvents& other);
};

} // namespace QuillfenSDK::Ads
