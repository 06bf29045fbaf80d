// SPDX-License-Identifier: MIT
#include "events/ValueConditionComparing.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

template <class V>
bool ValueConditionComparing<V>::Check(V value) {
    if (Compare(comparingOperation, value, condition)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

template <class V>
void ValueConditionComparing<V>::Describe(Engine::TypeBuilder<ValueConditionComparing>& t) {
    t.Field("comparingOperation", &ValueConditionComparing::comparingOperation);
    t.Field("condition", &ValueConditionComparing::condition);
    t.Event("OnMatch", &ValueConditionComparing::OnMatch);
    t.Event("OnNotMatch", &ValueConditionComparing::OnNotMatch);
}

template struct ValueConditionComparing<int32_t>;
template struct ValueConditionComparing<float>;

} // namespace Events
