// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"

#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coroutines {
using std::coroutine_handle;
using std::suspend_always;
} // namespace Engine::Coroutines
#else
// The browser build's standard library has coroutines under their experimental name only.
#include <experimental/coroutine>
namespace Engine::Coroutines {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace Engine::Coroutines
#endif
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class Component;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Scaled, Real, Until, NextFrame };
    Kind kind = Kind::None;
    double until = 0;            // Scaled / Real: the clock reading to reach
    int64_t frame = 0;           // NextFrame: the frame it suspended in
    std::function<bool()> predicate;
};

/// A routine written as a C++20 coroutine: `TimedRoutine Body() { co_await Wait(1); ... }`. Owned by the component
/// that starts it (StartRoutine); it ends when that component is destroyed or its object deactivated.
class TimedRoutine {
public:
    struct promise_type {
        RoutineWait wait;
        TimedRoutine get_return_object() { return TimedRoutine(Coroutines::coroutine_handle<promise_type>::from_promise(*this)); }
        Coroutines::suspend_always initial_suspend() noexcept { return {}; }
        Coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = Coroutines::coroutine_handle<promise_type>;

    TimedRoutine() = default;
    explicit TimedRoutine(Handle h) : h_(h) {}
    TimedRoutine(TimedRoutine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    TimedRoutine& operator=(TimedRoutine&& o) noexcept;
    TimedRoutine(const TimedRoutine&) = delete;
    TimedRoutine& operator=(const TimedRoutine&) = delete;
    ~TimedRoutine();

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_;
};

/// An awaitable that records its wait in the routine's promise.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedRoutine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

/// Waits seconds of scaled time (stands still while the time scale is 0). A wait of 0 resumes at the next pass.
RoutineAwaiter Wait(double seconds);
/// Waits seconds of real time.
RoutineAwaiter WaitRealtime(double seconds);
/// Waits until predicate answers true, checked once per pass.
RoutineAwaiter WaitUntil(std::function<bool()> predicate);
/// Waits for the next frame's pass.
RoutineAwaiter NextFrame();

/// Identifies a started routine for StopRoutine.
struct RoutineId {
    uint64_t value = 0;
};

/// The routines of the current runtime, resumed once per frame after the delayed calls.
class Routines {
public:
    ~Routines();
    RoutineId Start(Component& owner, TimedRoutine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    size_t Count() const { return entries_.size(); }
    /// Resumes each routine whose wait is over; routines started during the pass wait for the next one.
    void Run(double scaledNow, double realNow, int64_t frame);

private:
    struct Entry {
        TimedRoutine::Handle handle;
        Ref<Component> owner;
        uint64_t id;
    };
    bool Ready(const RoutineWait& w, double scaledNow, double realNow, int64_t frame) const;
    void Collect();
    void Drop(Entry& e);

    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
    bool running_ = false;
    TimedRoutine::Handle current_;
    bool stopCurrent_ = false;
};

/// Starts a routine owned by owner; it runs at once up to its first wait.
RoutineId StartRoutine(Component* owner, TimedRoutine routine);
void StopRoutine(RoutineId id);
void StopAllRoutines(Component* owner);

} // namespace Engine
