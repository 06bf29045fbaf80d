// SPDX-License-Identifier: MIT
#include "events/ValueConditionComparing.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Tests a value against the stored condition and reports the outcome twice, through one of two
// events and as the return value.
template <class V>
bool ValueConditionComparing<V>::Check(V value) {
    // The value is the left operand: with Less and condition 5, a value of 4 matches and 5 does
    // not.
    if (Compare(comparingOperation, value, condition)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

template <class V>
void ValueConditionComparing<V>::Describe(Engine::TypeBuilder<ValueConditionComparing>& t) {
    t.Field("comparingOperation", &ValueConditionComparing::comparingOperation)
        .Doc("How the value is compared with the threshold: Longer, LongerEqual, Less, LessEqual or Equal");
    t.Field("condition", &ValueConditionComparing::condition).Doc("The threshold the value is compared with");
    t.Event("OnMatch", &ValueConditionComparing::OnMatch).Doc("Invoked by Check when the comparison holds");
    t.Event("OnNotMatch", &ValueConditionComparing::OnNotMatch).Doc("Invoked by Check when it does not");
}

// The template bodies are visible only here, so another value type needs its own instantiation or
// fails to link.
template struct ValueConditionComparing<int32_t>;
template struct ValueConditionComparing<float>;

} // namespace Events
