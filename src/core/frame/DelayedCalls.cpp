// SPDX-License-Identifier: MIT
#include "core/frame/DelayedCalls.h"

#include "core/object/Component.h"
#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"

#include <algorithm>

namespace Engine {

bool DelayedCalls::Schedule(Component& target, std::string_view name, double seconds, double now) {
    const TypeInfo* type = TypeRegistry::Global().TypeOf(target);
    const OperationInfo* op = type ? type->FindOperation(name) : nullptr;
    // Run passes a null argument, so an operation that takes a parameter is refused here rather
    // than when it falls due.
    if (!op || op->param) {
        Log::Errorf("Invoke: {} has no operation \"{}\" without arguments", type ? type->name : typeid(target).name(), name);
        return false;
    }
    // A negative delay counts as zero, making the call due at now. The order number is unique and
    // breaks ties between equal due times.
    calls_.push_back({Ref<Component>(&target), op, now + std::max(0.0, seconds), nextOrder_++});
    return true;
}

void DelayedCalls::Cancel(const Component& target, std::string_view name) {
    // Removes every waiting call of that name on the target, not just the next one.
    std::erase_if(calls_, [&](const Call& c) { return c.target.Get() == &target && c.operation->name == name; });
}

void DelayedCalls::CancelAll(const Component& target) {
    std::erase_if(calls_, [&](const Call& c) { return c.target.Get() == &target; });
}

bool DelayedCalls::IsPending(const Component& target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target.Get() == &target && c.operation->name == name; });
}

bool DelayedCalls::IsPending(const Component& target) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.target.Get() == &target; });
}

void DelayedCalls::Run(double now) {
    std::erase_if(calls_, [](const Call& c) { return !c.target; });
    if (calls_.empty()) return;
    // Calls scheduled from inside a running operation get an order of at least limit. An operation
    // that schedules itself again with zero delay therefore waits for the next Run instead of
    // keeping this loop going forever.
    const uint64_t limit = nextOrder_;
    // Absorbs rounding in summed times: a call due at 0.1 + 0.2, slightly above 0.3 in doubles,
    // still runs when now is 0.3.
    constexpr double epsilon = 1e-9;
    for (;;) {
        // The earliest due call, ties in the order they were scheduled; a call made during this pass waits.
        auto best = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (it->order >= limit || it->due > now + epsilon || !it->target) continue;
            if (best == calls_.end() || it->due < best->due || (it->due == best->due && it->order < best->order)) best = it;
        }
        if (best == calls_.end()) break;
        // Copied and erased before the call, because the operation may schedule or cancel and so
        // invalidate iterators into calls_. The search starts afresh each round for the same
        // reason, and a call cancelled by an earlier one in this pass no longer runs.
        Call call = *best;
        calls_.erase(best);
        if (Component* c = call.target.Get()) {
            const TypeInfo* type = TypeRegistry::Global().TypeOf(*c);
            call.operation->Call(type->cast(c), nullptr);
        }
    }
}

void Invoke(Component* target, std::string_view name, float seconds) {
    Runtime* r = Runtime::Current();
    // Without a current runtime or a target the request is dropped silently. The delay counts from
    // the runtime's time, not from a wall clock.
    if (r && target) r->delayedCalls().Schedule(*target, name, seconds, r->time().time);
}

void CancelInvoke(Component* target, std::string_view name) {
    if (Runtime* r = Runtime::Current(); r && target) r->delayedCalls().Cancel(*target, name);
}

void CancelInvoke(Component* target) {
    if (Runtime* r = Runtime::Current(); r && target) r->delayedCalls().CancelAll(*target);
}

bool IsInvoking(const Component* target, std::string_view name) {
    Runtime* r = Runtime::Current();
    return r && target && r->delayedCalls().IsPending(*target, name);
}

} // namespace Engine
