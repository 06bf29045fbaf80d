// SPDX-License-Identifier: MIT
#include "platform/ui/Toggle.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// Holds an on/off value and mirrors it in the enabled state of an optional graphic. Click leads to
// SetIsOn, which leads to SetIsOnWithoutNotify and ShowState, and the event comes last, so
// listeners find the value and the graphic already updated. Setting the current value again does
// nothing.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowState();
}

void Toggle::Click() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    // Without a live graphic the toggle still keeps its value.
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>();
    // Binds the member itself, not the setter; OnEnable calls ShowState to bring the graphic in
    // line.
    t.Field("isOn", &Toggle::isOn_).Doc("Whether the toggle is on");
    t.Field("graphic", &Toggle::graphic_).Doc("The graphic shown while on (a check mark), or none");
    t.Event("onValueChanged", &Toggle::onValueChanged).Doc("Invoked with the new value whenever isOn changes through SetIsOn (a click included)");
    t.Property<&Toggle::isOn, &Toggle::SetIsOn>("IsOn").Doc("Whether the toggle is on; setting it invokes onValueChanged when it changes");
    t.Operation<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify").Doc("Sets the value without invoking onValueChanged");
}

} // namespace Engine
