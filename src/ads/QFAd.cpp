// SPDX-License-Identifier: MIT
#include "ads/QFAd.h"

#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

// Keeps a slot's state in step with its own notifications. Initialize makes the record and
// subscribes the handlers, which then move the state to Loaded, to Showing with a time stamp, or
// back to Empty.
QFAd::~QFAd() = default;

void QFAd::Initialize() {
    state = QFAdState::Empty;
    // An override must leave a record in adEvents, since it is used right below without a check.
    InitEvents();
    // The slot owns its record, so the handlers live as long as the record and can hold the slot itself.
    QFAdEvents* record = adEvents.get();
    record->OnLoaded.AddListener(record, [this] { AdEvents_OnLoaded(); });
    record->OnShowed.AddListener(record, [this] { AdEvents_OnShowed(); });
    record->OnClosed.AddListener(record, [this] { AdEvents_OnClosed(); });
    record->OnLoadFailed.AddListener(record, [this] { AdEvents_OnLoadFailed(); });
}

void QFAd::InitEvents() { adEvents = std::make_shared<QFAdEvents>(); }

void QFAd::AdEvents_OnClosed() { state = QFAdState::Empty; }

void QFAd::AdEvents_OnShowed() {
    state = QFAdState::Showing;
    StampLastShow();
}

void QFAd::StampLastShow() { lastShow = Engine::Time::Now(); }

// With timeOut 30 and a show at 12:00:00, 12:00:20 gives 11:59:50, which is earlier, so true;
// 12:00:30 gives an equal time, so false.
bool QFAd::IsTimeOut() const { return Engine::Time::Now().AddSeconds(-adSettings.timeOut) < lastShow; }

void QFAd::Describe(Engine::TypeBuilder<QFAd>& t) {
    t.Field("state", &QFAd::state).Doc("Follows the slot's own notifications; Empty after Initialize");
    t.Field("adSettings", &QFAd::adSettings).Doc("The network identifiers, test flags and slot settings of this ad client");
}

} // namespace QuillfenSDK::Ads
