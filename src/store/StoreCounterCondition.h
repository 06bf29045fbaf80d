// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/CounterConditionEvent.h"

#include <string>

namespace Store {

/// Saves a counter as a StoreCounterConditionData under a key made from keyFormat and the active scene's name.
class StoreCounterCondition : public Engine::Component {
public:
    /// The counter saved; without it nothing is stored.
    Engine::Ref<Events::CounterConditionEvent> counterCondition;
    /// The key word given to the format by Store() and StoreIfLonger().
    std::string key = "Progress";
    /// Composite format of the preferences key: {0} the key word, {1} the active scene's name.
    std::string keyFormat = "{1}_{0}";

    /// Stores the counter's Counter and condition under the key formatted from keyWord, replacing what was there.
    void Store(const std::string& keyWord);
    /// Store(key).
    void Store() { Store(key); }
    /// Stores only when nothing is stored yet or the stored value is less than the counter.
    void StoreIfLonger();
    /// The preferences key for a key word in the scene active now.
    std::string FormatKey(const std::string& keyWord) const;

    static void Describe(Engine::TypeBuilder<StoreCounterCondition>& t);
};

} // namespace Store
