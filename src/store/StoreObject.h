// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>
#include <vector>

namespace Store {

/// Remembers which of several states a scene object is in, under "<scene>_<groupID>_<object name>", and replays
/// that state's event when its scene is loaded again.
class StoreObject : public Engine::Component {
public:
    /// The group the object belongs to, 0 to 9; -1 for none.
    int groupID = -1;
    /// One event per state; the current state's event is invoked when the state is read back.
    std::vector<Engine::BoundEvent<>> states;

    /// At its first frame: joins its group, then ReadState().
    void Start() override;
    /// When the store has Key: takes the stored index and invokes that state's event. A stored index outside
    /// `states` is kept as the current state (so writing back never loses it) and invokes nothing.
    void ReadState();
    /// Stores the current state under Key.
    void WriteState();
    /// Deletes Key; the state in memory is kept.
    void ClearState();
    int CurrentState() const { return currentState; }
    /// Sets the state only: no event, nothing stored.
    void SetCurrentState(int state) { currentState = state; }
    /// The key in the scene active now: Level4_-1_Door.
    std::string Key() const;

    static void Describe(Engine::TypeBuilder<StoreObject>& t);

private:
    int currentState = 0;
};

} // namespace Store
