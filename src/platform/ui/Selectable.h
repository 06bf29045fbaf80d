// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// A widget the pointer can click: a pointer press and release over it, or a scripted click.
class Selectable : public Component {
public:
    /// Whether clicks do anything, default true.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool i) { interactable_ = i; }
    /// Live and interactable: a click would take effect.
    bool IsInteractable() const { return interactable_ && isLive(); }

    /// A click through the widget's own checks: nothing happens unless IsInteractable().
    virtual void Click() = 0;

    static void Describe(TypeBuilder<Selectable>& t);

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

} // namespace Engine
