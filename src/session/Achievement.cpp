// SPDX-License-Identifier: MIT
#include "session/Achievement.h"

#include "core/registry/TypeBuilder.h"

namespace Management::Achievements {

// Stores a new count and then tells the listeners, handing them this achievement, so they read the
// new value through Count. There is no range check and no test for an equal value.
void Achievement::SetCount(int value) {
    count = value;
    OnChanged.Invoke(this);
}

void Achievement::Describe(Engine::TypeBuilder<Achievement>& t) {
    t.Field("name", &Achievement::name).Doc("The achievement's name (the worm achievement is \"Worms\")");
    t.Field("icon", &Achievement::icon).Doc("The icon's sprite, shared with the content library");
    t.Field("count", &Achievement::count).Doc("The count reached");
    // Listeners receive a pointer to the achievement itself, not a copy of its count.
    t.Event("OnChanged", &Achievement::OnChanged).Doc("Invoked with this achievement after every write of Count, also when the value does not change");
}

} // namespace Management::Achievements
