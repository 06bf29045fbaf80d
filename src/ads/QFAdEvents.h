// SPDX-License-Identifier: MIT
#pragma once

#include "ads/AdEventList.h"

#include <memory>

namespace QuillfenSDK::Ads {

/// The four notifications of one ad slot. Records are shared so that a record repeating another's notifications
/// (AttachTo) stops hearing them once it is gone.
class QFAdEvents : public std::enable_shared_from_this<QFAdEvents> {
public:
    virtual ~QFAdEvents();

    AdEventList OnLoaded;
    AdEventList OnLoadFailed;
    AdEventList OnShowed;
    AdEventList OnClosed;

    void Loaded() const { OnLoaded.Raise(); }
    void LoadFailed() const { OnLoadFailed.Raise(); }
    void Showed() const { OnShowed.Raise(); }
    void Closed() const { OnClosed.Raise(); }

    /// Repeats every notification that other raises, right after other's earlier listeners.
    void AttachTo(QFAdEvents& other);

protected:
    /// Subscribes raise of this record to list, for as long as this record exists.
    template <auto Raise, class Self>
    void Repeat(AdEventList& list) {
        std::weak_ptr<Self> self = std::static_pointer_cast<Self>(shared_from_this());
        list.Subscribe(this, &kAdHandlerTag<Raise>, [self] {
            if (auto s = self.lock()) (s.get()->*Raise)();
        });
    }
};

} // namespace QuillfenSDK::Ads
