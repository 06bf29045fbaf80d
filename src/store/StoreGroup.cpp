// SPDX-License-Identifier: MIT
#include "store/StoreGroup.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"
#include "store/StoreObject.h"

namespace Store {

// Keeps the class-wide table of groups and passes bulk writes and clears on to the members. The
// table is created on first use; Awake fills it and Group looks groups up in it.
std::array<Engine::Ref<StoreGroup>, StoreGroup::groupCount>& StoreGroup::groups() {
    static std::array<Engine::Ref<StoreGroup>, groupCount> table;
    return table;
}

StoreGroup* StoreGroup::Group(int id) {
    // Checked before the cast, because -1 as size_t would index far past the ten slots.
    if (id < 0 || id >= groupCount) return nullptr;
    return groups()[static_cast<size_t>(id)].Get();
}

void StoreGroup::Awake() {
    // A later group with the same ID takes over the slot; members of the earlier one stay in its
    // own list.
    if (groupID >= 0 && groupID < groupCount) groups()[static_cast<size_t>(groupID)] = this;
}

void StoreGroup::Join(StoreObject& member) { objects_.emplace_back(&member); }

void StoreGroup::WriteStates() {
    for (const auto& m : objects_)
        if (StoreObject* o = m.Get()) o->WriteState();
}

void StoreGroup::ClearStates() {
    for (const auto& m : objects_)
        if (StoreObject* o = m.Get()) o->ClearState();
}

void StoreGroup::Describe(Engine::TypeBuilder<StoreGroup>& t) {
    t.Field("groupID", &StoreGroup::groupID).Doc("This group's ID, 0 to 9; -1 (or any other number outside the table) keeps it out of the table");
    t.Operation<&StoreGroup::WriteStates>("WriteStates").Doc("Stores each member's current state under its key, in the order they joined");
    t.Operation<&StoreGroup::ClearStates>("ClearStates").Doc("Deletes each member's key, in order");
}

} // namespace Store
