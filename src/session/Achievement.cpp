// SPDX-License-Identifier: MIT
#include "session/Achievement.h"

#include "core/registry/TypeBuilder.h"

namespace Management::Achievements {

// Stores the count before notifying, so listeners read the new value. They run inside this call,
// and one that sets the count again re-enters it.
void Achievement::SetCount(int value) {
    count = value;
    OnChanged.Invoke(this);
}

void Achievement::Describe(Engine::TypeBuilder<Achievement>& t) {
    t.Field("name", &Achievement::name);
    t.Field("icon", &Achievement::icon);
    t.Field("count", &Achievement::count);
    t.Event("OnChanged", &Achievement::OnChanged);
}

} // namespace Management::Achievements
