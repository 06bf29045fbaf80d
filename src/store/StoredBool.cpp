// SPDX-License-Identifier: MIT
#include "store/StoredBool.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"

// Reads and writes a flag straight through the preferences, with no copy in the component, so
// components with the same key see each other's changes.
bool StoredBool::Value() const { return Engine::Preferences::GetInt(key) == 1; }

void StoredBool::SetValue(bool value) { Engine::Preferences::SetInt(key, value ? 1 : 0); }

// The flag is read once, before either event runs, so a listener that changes it doesn't cause the
// other event to be invoked too.
void StoredBool::Check() {
    if (Value()) OnTrue.Invoke();
    else OnFalse.Invoke();
}

void StoredBool::Describe(Engine::TypeBuilder<StoredBool>& t) {
    t.Field("key", &StoredBool::key).Doc("The preferences key of the flag");
    t.Property<&StoredBool::Value, &StoredBool::SetValue>("Value").Doc("The stored flag: reads the key as 1 for true; writing stores 1 or 0");
    t.Operation<&StoredBool::Check>("Check").Doc("Invokes OnTrue when the key holds 1, else OnFalse");
    t.Event("OnTrue", &StoredBool::OnTrue).Doc("Invoked by Check when the flag is true");
    t.Event("OnFalse", &StoredBool::OnFalse).Doc("Invoked by Check when it is false");
}
