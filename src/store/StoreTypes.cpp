// SPDX-License-Identifier: MIT
#include "store/StoreTypes.h"

#include "core/registry/TypeRegistry.h"
#include "store/StoreCounterCondition.h"
#include "store/StoreCounterConditionData.h"
#include "store/StoreGroup.h"
#include "store/StoreObject.h"
#include "store/StoredBool.h"

namespace Store {

// Ties the classes that keep values in preferences to their scene data names. StoredBool lives
// outside the Store namespace and is registered without the prefix the others carry; existing
// scenes depend on that spelling.
void RegisterStoreTypes(Engine::TypeRegistry& registry) {
    registry.Register<StoreObject>("Store.StoreObject");
    registry.Register<StoreGroup>("Store.StoreGroup");
    registry.Register<StoredBool>("StoredBool");
    registry.Register<StoreCounterConditionData>("Store.StoreCounterConditionData");
    registry.Register<StoreCounterCondition>("Store.StoreCounterCondition");
}

} // namespace Store
