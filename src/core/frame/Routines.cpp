// SPDX-License-Identifier: MIT
#include "core/frame/Routines.h"

#include "core/object/Component.h"
#include "core/log/Log.h"
#include "core/frame/Runtime.h"

#include <algorithm>
#include <exception>

namespace Engine {

// Runs coroutines in slices: each co_await stores a wait in the promise, and Routines::Run resumes
// the routine once a later pass finds that wait over. Start takes the coroutine frame out of its
// TimedRoutine, and from then on Routines must destroy it. Stopping clears an entry's handle, and
// Collect erases cleared entries only outside Run, whose loop depends on stable indices. An
// exception that escapes a routine is logged here and goes no further, so the routine counts as
// finished.
void TimedRoutine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an exception");
    }
}

TimedRoutine& TimedRoutine::operator=(TimedRoutine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

// Still holds a frame only if Release was never called, as when a routine is made but not started.
TimedRoutine::~TimedRoutine() {
    if (h_) h_.destroy();
}

namespace {
const TimeState* CurrentTime() {
    Runtime* r = Runtime::Current();
    return r ? &r->time() : nullptr;
}
} // namespace

// The deadline is absolute and fixed when Wait is called: at time 10, Wait(1.5) gives 11.5.
// Without a runtime the clock counts as 0.
RoutineAwaiter Wait(double seconds) {
    const TimeState* t = CurrentTime();
    RoutineWait w;
    w.kind = RoutineWait::Kind::Scaled;
    w.until = (t ? t->time : 0) + seconds;
    return {std::move(w)};
}

RoutineAwaiter WaitRealtime(double seconds) {
    const TimeState* t = CurrentTime();
    RoutineWait w;
    w.kind = RoutineWait::Kind::Real;
    w.until = (t ? t->realtime : 0) + seconds;
    return {std::move(w)};
}

RoutineAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

// Ready asks for a strictly later frame, so a routine started in an Update of frame 7 resumes in
// frame 8, whereas Wait(0) there would already resume in frame 7's pass.
RoutineAwaiter NextFrame() {
    const TimeState* t = CurrentTime();
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    w.frame = t ? t->frameCount : 0;
    return {std::move(w)};
}

Routines::~Routines() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

// An empty routine gives id 0, which no entry ever has because ids count up from 1.
RoutineId Routines::Start(Component& owner, TimedRoutine routine) {
    TimedRoutine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = ++nextId_;
    entries_.push_back({h, Ref<Component>(&owner), id});
    const size_t index = entries_.size() - 1;
    // A routine may start another while it is itself being resumed. Its handle and stop flag are
    // put aside and restored, so a stop meant for one is not applied to the other.
    TimedRoutine::Handle outer = current_;
    const bool outerStop = stopCurrent_;
    current_ = h;
    stopCurrent_ = false;
    h.resume();
    const bool stopped = stopCurrent_;
    current_ = outer;
    stopCurrent_ = outerStop;
    if (stopped || h.done()) {
        h.destroy();
        entries_[index].handle = {};
        if (!running_) Collect();
    }
    return {id};
}

void Routines::Drop(Entry& e) {
    // The routine being resumed cannot be destroyed from inside itself: it goes when it next suspends.
    if (e.handle == current_) stopCurrent_ = true;
    else e.handle.destroy();
    // Cleared in both cases. For the routine being resumed, Start or Run still holds its own copy
    // of the handle and destroys the frame through that.
    e.handle = {};
}

// Ids are not reused, so the id of a routine that has already ended matches nothing.
void Routines::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id.value && e.handle) Drop(e);
    if (!running_) Collect();
}

void Routines::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.handle && e.owner.Get() == &owner) Drop(e);
    if (!running_) Collect();
}

void Routines::Collect() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

bool Routines::Ready(const RoutineWait& w, double scaledNow, double realNow, int64_t frame) const {
    // Absorbs rounding in the summed clock: ten steps of 0.1 add up to 0.9999999999999999, which
    // would otherwise miss a deadline of 1 by a whole frame.
    constexpr double epsilon = 1e-9;
    switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::Scaled: return scaledNow + epsilon >= w.until;
    case RoutineWait::Kind::Real: return realNow + epsilon >= w.until;
    case RoutineWait::Kind::Until: return w.predicate ? w.predicate() : true;
    case RoutineWait::Kind::NextFrame: return frame > w.frame;
    }
    return true;
}

void Routines::Run(double scaledNow, double realNow, int64_t frame) {
    running_ = true;
    // The count is taken before the loop, so entries appended by resumed routines lie beyond it
    // and wait for the next pass.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // Index, not reference: a routine may start others, which appends and may move the vector.
        if (!entries_[i].handle) continue;
        Component* owner = entries_[i].owner.Get();
        // Only the object's activity is asked for, so a routine goes on while its component is
        // merely disabled. Otherwise the frame is destroyed without being resumed.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            entries_[i].handle.destroy();
            entries_[i].handle = {};
            continue;
        }
        TimedRoutine::Handle h = entries_[i].handle;
        if (!Ready(h.promise().wait, scaledNow, realNow, frame)) continue;
        // Cleared before resuming, because the next co_await writes its own wait here during the
        // resume.
        h.promise().wait = {};
        current_ = h;
        h.resume();
        current_ = {};
        // Drop has already cleared the entry, so only the frame is left to destroy, whether or not
        // the routine had finished.
        if (stopCurrent_) {
            stopCurrent_ = false;
            h.destroy();
        } else if (h.done()) {
            h.destroy();
            entries_[i].handle = {};
        }
    }
    running_ = false;
    Collect();
}

// Without a runtime or owner the routine parameter destroys the frame as it goes out of scope, and
// none of its body has run.
RoutineId StartRoutine(Component* owner, TimedRoutine routine) {
    Runtime* r = Runtime::Current();
    if (!r || !owner) return {};
    return r->routines().Start(*owner, std::move(routine));
}

void StopRoutine(RoutineId id) {
    if (Runtime* r = Runtime::Current()) r->routines().Stop(id);
}

void StopAllRoutines(Component* owner) {
    if (Runtime* r = Runtime::Current(); r && owner) r->routines().StopAll(*owner);
}

} // namespace Engine
