// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace QuillfenSDK::Ads {

/// Tells scene data when a full-screen ad (interstitial or rewarded video) of the ad client opens and closes,
/// so the game's music can pause under it.
class AdScreenEvents : public Engine::Component {
public:
    /// Invoked when an interstitial or a rewarded video is shown.
    Engine::BoundEvent<> OnAdShown;
    /// Invoked when it closes.
    Engine::BoundEvent<> OnAdClosed;

    /// Subscribes to the slots of the client in use (created in an earlier Awake).
    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::TypeBuilder<AdScreenEvents>& t);

private:
    void Shown() { OnAdShown.Invoke(); }
    void Closed() { OnAdClosed.Invoke(); }
    bool subscribed_ = false;
};

} // namespace QuillfenSDK::Ads
