// SPDX-License-Identifier: MIT
#include "platform/input/KeyEvents.h"

#include "core/registry/TypeBuilder.h"
#include "platform/input/Input.h"

namespace Engine {

// The key is polled on each update, with None skipped before the lookup, and Describe exposes the
// key and its event to scene data by name.
void KeyEvents::Update() {
    if (key != KeyCode::None && Input::GetKeyDown(key)) OnKeyDown.Invoke();
}

void KeyEvents::Describe(TypeBuilder<KeyEvents>& t) {
    t.Field("key", &KeyEvents::key);
    t.Event("OnKeyDown", &KeyEvents::OnKeyDown);
}

} // namespace Engine
