// SPDX-License-Identifier: MIT
#include "store/StoreCounterCondition.h"

#include "core/text/CompositeFormat.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "store/StoreCounterConditionData.h"

namespace Store {

std::string StoreCounterCondition::FormatKey(const std::string& keyWord) const {
    const std::string& scene = Engine::SceneManager::Current().GetActiveScene().name();
    return Engine::CompositeFormat::Apply(keyFormat, {std::string_view(keyWord), std::string_view(scene)});
}

void StoreCounterCondition::Store(const std::string& keyWord) {
    const Events::CounterConditionEvent* counter = counterCondition.Get();
    if (!counter) return;
    StoreCounterConditionData(counter->Counter(), counter->condition).Write(FormatKey(keyWord));
}

void StoreCounterCondition::StoreIfLonger() {
    const Events::CounterConditionEvent* counter = counterCondition.Get();
    if (!counter) return;
    const auto stored = StoreCounterConditionData::Read(FormatKey(key));
    if (!stored || stored->value < counter->Counter()) Store();
}

void StoreCounterCondition::Describe(Engine::TypeBuilder<StoreCounterCondition>& t) {
    t.Field("counterCondition", &StoreCounterCondition::counterCondition);
    t.Field("key", &StoreCounterCondition::key);
    t.Field("keyFormat", &StoreCounterCondition::keyFormat);
    t.Operation<static_cast<void (StoreCounterCondition::*)()>(&StoreCounterCondition::Store)>("Store");
    t.Operation<static_cast<void (StoreCounterCondition::*)(const std::string&)>(&StoreCounterCondition::Store)>("Store");
    t.Operation<&StoreCounterCondition::StoreIfLonger>("StoreIfLonger");
}

} // namespace Store
