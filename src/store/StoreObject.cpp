// SPDX-License-Identifier: MIT
#include "store/StoreObject.h"

#include "core/prefs/Preferences.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "store/StoreGroup.h"

#include <fmt/format.h>

namespace Store {

// Restores an object's state from an integer preference when it starts, and writes or deletes that
// preference on request. The object first joins its group, which must be in the table by then,
// since joining is tried only here. An ID without a live group is passed over, and the object
// still reads its own state.
void StoreObject::Start() {
    if (groupID != -1)
        if (StoreGroup* group = StoreGroup::Group(groupID)) group->Join(*this);
    ReadState();
}

void StoreObject::ReadState() {
    const std::string key = Key();
    // Without a stored value the current state stays as it was and no event runs.
    if (!Engine::Preferences::HasKey(key)) return;
    currentState = Engine::Preferences::GetInt(key);
    // With three states, a stored 2 invokes the last event, while 3 or -1 invokes none. The sign
    // is tested first because the cast would turn a negative number into a huge one.
    if (currentState >= 0 && static_cast<size_t>(currentState) < states.size())
        states[static_cast<size_t>(currentState)].Invoke();
}

void StoreObject::WriteState() { Engine::Preferences::SetInt(Key(), currentState); }

void StoreObject::ClearState() { Engine::Preferences::DeleteKey(Key()); }

// Objects of the same name, group ID and scene share one key and so overwrite each other's state.
std::string StoreObject::Key() const {
    return fmt::format("{}_{}_{}", Engine::SceneManager::Current().GetActiveScene().name(), groupID, gameObject().name());
}

void StoreObject::Describe(Engine::TypeBuilder<StoreObject>& t) {
    t.Field("currentState", &StoreObject::currentState).Doc("Sets the state only: no event, nothing stored");
    t.Field("groupID", &StoreObject::groupID).Doc("The group the object belongs to, 0 to 9; -1 for none");
    t.Field("states", &StoreObject::states).Doc("One event per state; the current state's event is invoked when the state is read back");
    t.Property<&StoreObject::CurrentState, &StoreObject::SetCurrentState>("CurrentState").Doc("Sets the state only: no event, nothing stored");
    t.Property("Key", &StoreObject::Key).Doc("The key in the scene active now: Level4_-1_Door");
    t.Operation<&StoreObject::ReadState>("ReadState").Doc("When the store has Key: takes the stored index and invokes that state's event");
    t.Operation<&StoreObject::WriteState>("WriteState").Doc("Stores the current state under Key");
    t.Operation<&StoreObject::ClearState>("ClearState").Doc("Deletes Key; the state in memory is kept");
}

} // namespace Store
