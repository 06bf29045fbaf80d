// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"

#include <array>
#include <vector>

namespace Store {

class StoreObject;

/// The stored objects of one group, so scene data can write or clear all their states at once. Groups register
/// in a class-wide table of groupCount slots when created; a slot keeps its group until another of that ID comes.
class StoreGroup : public Engine::Component {
public:
    /// Number of group slots.
    static constexpr int groupCount = 10;

    /// This group's ID, 0 to 9; -1 (or any other number outside the table) keeps it out of the table.
    int groupID = 0;

    /// Takes slot groupID of the table.
    void Awake() override;
    /// Stores each member's current state under its key, in the order they joined.
    void WriteStates();
    /// Deletes each member's key, in order.
    void ClearStates();
    /// Appends a member; members destroyed since are skipped.
    void Join(StoreObject& member);
    const std::vector<Engine::Ref<StoreObject>>& objects() const { return objects_; }

    /// The live group registered under id, or null (none yet, destroyed with its scene, or id out of range).
    static StoreGroup* Group(int id);

    static void Describe(Engine::TypeBuilder<StoreGroup>& t);

private:
    static std::array<Engine::Ref<StoreGroup>, groupCount>& groups();
    std::vector<Engine::Ref<StoreObject>> objects_;
};

} // namespace Store
