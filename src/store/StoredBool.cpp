// SPDX-License-Identifier: MIT
#include "store/StoredBool.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"

bool StoredBool::Value() const { return Engine::Preferences::GetInt(key) == 1; }

void StoredBool::SetValue(bool value) { Engine::Preferences::SetInt(key, value ? 1 : 0); }

void StoredBool::Check() {
    if (Value()) OnTrue.Invoke();
    else OnFalse.Invoke();
}

void StoredBool::Describe(Engine::TypeBuilder<StoredBool>& t) {
    t.Field("key", &StoredBool::key);
    t.Property<&StoredBool::Value, &StoredBool::SetValue>("Value");
    t.Operation<&StoredBool::Check>("Check");
    t.Event("OnTrue", &StoredBool::OnTrue);
    t.Event("OnFalse", &StoredBool::OnFalse);
}
