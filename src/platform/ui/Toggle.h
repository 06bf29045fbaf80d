// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Engine {

/// An on/off switch: a click flips isOn.
class Toggle : public Selectable {
public:
    /// Invoked with the new value whenever isOn changes through SetIsOn (a click included).
    BoolEvent onValueChanged;

    /// Default false.
    bool isOn() const { return isOn_; }
    /// Sets the value; a change invokes onValueChanged.
    void SetIsOn(bool on);
    /// Sets the value without invoking onValueChanged.
    void SetIsOnWithoutNotify(bool on);
    /// The graphic shown while on (a check mark), or none.
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    /// Flips isOn (notifying) when the toggle is live and interactable.
    void Click() override;

    void OnEnable() override { ShowState(); }

    static void Describe(TypeBuilder<Toggle>& t);

private:
    void ShowState();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

} // namespace Engine
