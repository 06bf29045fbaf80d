// SPDX-License-Identifier: MIT
#pragma once

#include "ads/QFAdEvents.h"
#include "ads/QFAdSettings.h"
#include "ads/QFAdState.h"
#include "core/time/DateTime.h"
#include "core/registry/TypeBuilderFwd.h"

#include <limits>
#include <memory>

namespace QuillfenSDK::Ads {

/// One ad slot of a manager: its state, settings, notifications and the time of its last show.
struct QFAd {
    virtual ~QFAd();

    /// Follows the slot's own notifications; Empty after Initialize.
    QFAdState state = QFAdState::Empty;
    QFAdSettings adSettings;
    /// Made by InitEvents; none before the manager initialises.
    std::shared_ptr<QFAdEvents> adEvents;
    /// The local date-time of the last OnShowed, in memory only; the minimum until the first show.
    Engine::DateTime lastShow{std::numeric_limits<int64_t>::min()};

    /// State Empty, a fresh notification record, then the slot's own state handlers subscribed.
    virtual void Initialize();
    virtual void InitEvents();
    virtual void AdEvents_OnClosed();
    void AdEvents_OnLoaded() { state = QFAdState::Loaded; }
    void AdEvents_OnShowed();
    void AdEvents_OnLoadFailed() { state = QFAdState::Empty; }

    void Load() { state = QFAdState::Loading; }
    void StampLastShow();
    /// True while the slot was shown less than timeOut seconds ago (by the local clock).
    bool IsTimeOut() const;

    QFAdState State() const { return state; }
    QFAdEvents* AdEvents() const { return adEvents.get(); }
    const QFAdSettings& AdSettings() const { return adSettings; }
    float ReloadDelay() const { return adSettings.reloadDelay; }
    bool AutoLoad() const { return adSettings.autoLoad; }

    static void Describe(Engine::TypeBuilder<QFAd>& t);
};

} // namespace QuillfenSDK::Ads
