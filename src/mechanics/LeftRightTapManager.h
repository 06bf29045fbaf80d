// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "mechanics/BasicLeftRightTapEvents.h"

namespace Events::Control {

/// The tap hub of a scene: the level's tap controls call TapLeft and TapRight, and scene data binds the raised
/// events to the bird's jumps and whatever else reacts to a tap.
class LeftRightTapManager : public BasicLeftRightTapEvents {
public:
    /// The hub created last; never cleared, so it may name a destroyed one (then null).
    static LeftRightTapManager* current() { return current_.Get(); }

    void Awake() override;
    /// Invokes OnTapLeft.
    void TapLeft() override;
    /// Invokes OnTapRight.
    void TapRight() override;

    static void Describe(Engine::TypeBuilder<LeftRightTapManager>& t);

private:
    static inline Engine::Ref<LeftRightTapManager> current_;
};

} // namespace Events::Control
