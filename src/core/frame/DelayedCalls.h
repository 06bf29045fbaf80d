// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
struct OperationInfo;

/// Zero-argument operations called by name after a delay of scaled time. Any number may be pending; later ones
/// never cancel earlier ones. They end with their component.
class DelayedCalls {
public:
    /// Schedules target's operation `name` after seconds of scaled time; answers false (logging why) when the
    /// component's type has no such zero-argument operation.
    bool Schedule(Component& target, std::string_view name, double seconds, double now);
    /// Drops every pending call of that name for target.
    void Cancel(const Component& target, std::string_view name);
    void CancelAll(const Component& target);
    bool IsPending(const Component& target, std::string_view name) const;
    bool IsPending(const Component& target) const;
    /// Calls, in due order, every call due at now that was scheduled before this pass began.
    void Run(double now);
    size_t Count() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> target;
        const OperationInfo* operation;
        double due;
        uint64_t order;
    };
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
};

/// Schedules `name` on target after seconds of scaled time (see DelayedCalls).
void Invoke(Component* target, std::string_view name, float seconds);
void CancelInvoke(Component* target, std::string_view name);
void CancelInvoke(Component* target);
bool IsInvoking(const Component* target, std::string_view name);

} // namespace Engine
