// SPDX-License-Identifier: MIT
#include "platform/ui/Toggle.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// Keeps an on/off value and its optional graphic in step. A click passes through SetIsOn, which
// stores and shows the value through SetIsOnWithoutNotify before it notifies, so listeners already
// see the new state.
void Toggle::SetIsOn(bool on) {
    // An unchanged value ends here, so a listener that writes the same value back does not start
    // another round.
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
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>();
    t.Field("isOn", &Toggle::isOn_);
    t.Field("graphic", &Toggle::graphic_);
    t.Event("onValueChanged", &Toggle::onValueChanged);
    t.Property<&Toggle::isOn, &Toggle::SetIsOn>("IsOn");
    t.Operation<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify");
}

} // namespace Engine
