// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "events/CounterConditionEvent.h"
#include "session/LevelDataCollection.h"

#include <memory>

namespace Management {

/// Sits in a level scene and copies the level's worm count into the shared level data at completion.
class LevelWormsManager : public Engine::Component {
public:
    /// The shared level data asset.
    std::shared_ptr<LevelDataCollection> levelData;
    /// The level's worm counter.
    Engine::Ref<Events::CounterConditionEvent> wormCounter;

    /// Raises the collected worms of the level being played to the counter's value; never lowers them.
    /// Only the in-memory level data changes.
    void Complete();

    static void Describe(Engine::TypeBuilder<LevelWormsManager>& t);
};

} // namespace Management
