// SPDX-License-Identifier: MIT
#include "store/StoreObject.h"

#include "core/prefs/Preferences.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "store/StoreGroup.h"

#include <fmt/format.h>

namespace Store {

void StoreObject::Start() {
    if (groupID != -1)
        if (StoreGroup* group = StoreGroup::Group(groupID)) group->Join(*this);
    ReadState();
}

void StoreObject::ReadState() {
    const std::string key = Key();
    if (!Engine::Preferences::HasKey(key)) return;
    currentState = Engine::Preferences::GetInt(key);
    if (currentState >= 0 && static_cast<size_t>(currentState) < states.size())
        states[static_cast<size_t>(currentState)].Invoke();
}

void StoreObject::WriteState() { Engine::Preferences::SetInt(Key(), currentState); }

void StoreObject::ClearState() { Engine::Preferences::DeleteKey(Key()); }

std::string StoreObject::Key() const {
    return fmt::format("{}_{}_{}", Engine::SceneManager::Current().GetActiveScene().name(), groupID, gameObject().name());
}

void StoreObject::Describe(Engine::TypeBuilder<StoreObject>& t) {
    t.Field("currentState", &StoreObject::currentState);
    t.Field("groupID", &StoreObject::groupID);
    t.Field("states", &StoreObject::states);
    t.Property<&StoreObject::CurrentState, &StoreObject::SetCurrentState>("CurrentState");
    t.Property("Key", &StoreObject::Key);
    t.Operation<&StoreObject::ReadState>("ReadState");
    t.Operation<&StoreObject::WriteState>("WriteState");
    t.Operation<&StoreObject::ClearState>("ClearState");
}

} // namespace Store
