// SPDX-License-Identifier: MIT
#include "events/CheckHasKey.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

// Looks the key up in the preferences store each time it runs and answers with exactly one of two
// events. No result is kept, so a key added between two calls changes the outcome of the second.
void CheckHasKey::Check() {
    if (Engine::Preferences::HasKey(key)) OnHasKey.Invoke();
    else OnNoKey.Invoke();
}

void CheckHasKey::Describe(Engine::TypeBuilder<CheckHasKey>& t) {
    t.Field("key", &CheckHasKey::key).Doc("The preferences key tested");
    t.Operation<&CheckHasKey::Check>("Check").Doc("Invokes OnTrue when the preferences store has key (any type), else OnFalse");
    t.Event("OnHasKey", &CheckHasKey::OnHasKey).Doc("Invoked by Check when the key is present");
    t.Event("OnNoKey", &CheckHasKey::OnNoKey).Doc("Invoked by Check when it is absent");
}

} // namespace Events
