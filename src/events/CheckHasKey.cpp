// SPDX-License-Identifier: MIT
#include "events/CheckHasKey.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

void CheckHasKey::Check() {
    if (Engine::Preferences::HasKey(key)) OnHasKey.Invoke();
    else OnNoKey.Invoke();
}

void CheckHasKey::Describe(Engine::TypeBuilder<CheckHasKey>& t) {
    t.Field("key", &CheckHasKey::key);
    t.Operation<&CheckHasKey::Check>("Check");
    t.Event("OnHasKey", &CheckHasKey::OnHasKey);
    t.Event("OnNoKey", &CheckHasKey::OnNoKey);
}

} // namespace Events
