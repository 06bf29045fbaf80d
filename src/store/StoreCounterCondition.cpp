// SPDX-License-Identifier: MIT
#include "store/StoreCounterCondition.h"

#include "core/text/CompositeFormat.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "store/StoreCounterConditionData.h"

namespace Store {

// Saves a counter's progress to the preferences, under a key that depends on the active scene.
// Both ways of storing go through FormatKey, so StoreIfLonger reads the very key that Store() then
// writes. The scene name is looked up at each call: with the default format, the key word Progress
// in a scene named Level4 gives Level4_Progress, and the same call after a scene change addresses
// another record.
std::string StoreCounterCondition::FormatKey(const std::string& keyWord) const {
    const std::string& scene = Engine::SceneManager::Current().GetActiveScene().name();
    return Engine::CompositeFormat::Apply(keyFormat, {std::string_view(keyWord), std::string_view(scene)});
}

void StoreCounterCondition::Store(const std::string& keyWord) {
    const Events::CounterConditionEvent* counter = counterCondition.Get();
    if (!counter) return;
    // Count and condition are taken from the counter at this moment; later counting isn't stored
    // until the next call.
    StoreCounterConditionData(counter->Counter(), counter->condition).Write(FormatKey(keyWord));
}

void StoreCounterCondition::StoreIfLonger() {
    const Events::CounterConditionEvent* counter = counterCondition.Get();
    if (!counter) return;
    const auto stored = StoreCounterConditionData::Read(FormatKey(key));
    // Only the counts are compared. A stored 2 gives way to 3 but stays for 2 or 1, and then its
    // condition stays as well. An unreadable record counts as none and is overwritten.
    if (!stored || stored->value < counter->Counter()) Store();
}

void StoreCounterCondition::Describe(Engine::TypeBuilder<StoreCounterCondition>& t) {
    t.Field("counterCondition", &StoreCounterCondition::counterCondition).Doc("The counter saved; without it nothing is stored");
    t.Field("key", &StoreCounterCondition::key).Doc("The key word given to the format by Store() and StoreIfLonger()");
    t.Field("keyFormat", &StoreCounterCondition::keyFormat).Doc("Composite format of the preferences key: {0} the key word, {1} the active scene's name");
    t.Operation<static_cast<void (StoreCounterCondition::*)()>(&StoreCounterCondition::Store)>("Store").Doc("Stores the counter's Counter and condition under the key formatted from keyWord, replacing what was there");
    t.Operation<static_cast<void (StoreCounterCondition::*)(const std::string&)>(&StoreCounterCondition::Store)>("Store").Doc("Stores the counter's Counter and condition under the key formatted from keyWord, replacing what was there");
    t.Operation<&StoreCounterCondition::StoreIfLonger>("StoreIfLonger").Doc("Stores only when nothing is stored yet or the stored value is less than the counter");
}

} // namespace Store
