// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "mechanics/BasicLeftRightTapEvents.h"

namespace Events::Control {

class LeftRightTapManager;

/// Relays the scene hub's taps as its own events, each side unless locked, so scene data can silence one side
/// for one listener. Subscribes at its first frame to the hub current then.
class LeftRightTapEvents : public BasicLeftRightTapEvents {
public:
    /// While true, hub left taps are not re-raised here; default false.
    bool lockLeft = false;
    /// While true, hub right taps are not re-raised here; default false.
    bool lockRight = false;

    bool LockLeft() const { return lockLeft; }
    void SetLockLeft(bool locked) { lockLeft = locked; }
    bool LockRight() const { return lockRight; }
    void SetLockRight(bool locked) { lockRight = locked; }

    void Start() override;
    void OnDestroy() override;

    /// Forwards to the current hub, so every subscribed listener sees the tap, this one included.
    void TapLeft() override;
    void TapRight() override;
    /// The hub's left-tap listener: raises OnTapLeft unless the left side is locked.
    void OnTapLeftEvent();
    /// The hub's right-tap listener: raises OnTapRight unless the right side is locked.
    void OnTapRightEvent();

    static void Describe(Engine::TypeBuilder<LeftRightTapEvents>& t);

private:
    // The hub subscribed to, which may no longer be the current one when this listener goes.
    Engine::Ref<LeftRightTapManager> hub_;
};

} // namespace Events::Control
