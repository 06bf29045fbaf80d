// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/ComponentList.h"
#include "core/frame/RuntimeService.h"
#include "core/object/Component.h"
#include "core/time/DateTime.h"
#include "core/object/Ref.h"
#include "core/scene/SceneManager.h"
#include "core/time/Time.h"

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class DelayedCalls;
class FrameProfiler;
class Routines;
class TweenEngine;

/// The frame loop and everything it drives: scenes, the component lifecycle, time, delayed calls, routines,
/// tweens, destroys and the services. One is current at a time; components reach it, and its services, through Runtime::Current() and Service<S>().
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime made last and not yet destroyed, or null.
    static Runtime* Current();

    SceneManager& scenes() { return scenes_; }
    TimeState& time() { return time_; }
    DelayedCalls& delayedCalls() { return *delayed_; }
    Routines& routines() { return *routines_; }
    TweenEngine& tweens() { return *tweens_; }
    const DateTimeClock& dateTime() const { return *dateTime_; }

    /// Headless default: a manual clock of 1/60 s. Takes ownership.
    void SetFrameClock(std::unique_ptr<FrameClock> clock) { clock_ = std::move(clock); }
    void SetDateTimeClock(std::unique_ptr<DateTimeClock> clock) { dateTime_ = std::move(clock); }

    /// Runs one frame of the loop.
    void Frame();
    /// Times every frame's phases from now on (null: no longer). Not owned.
    void SetProfiler(FrameProfiler* profiler) { profiler_ = profiler; }
    void RunFrames(int n) {
        for (int i = 0; i < n && !quitRequested_; ++i) Frame();
    }
    /// Ends the run after the current frame; preferences are flushed.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    /// Flushes what must be durable at quit; safe to call more than once.
    void Shutdown();

    /// Installs a service in its typed slot (replacing one of the same type) and in the frame's call order.
    /// The application fills the slots at start-up; nothing is created on lookup. An implementation of an
    /// interface that is looked up by the interface names it (`using ServiceKey = Interface;`) and goes in its slot.
    template <class S>
    S& Provide(std::unique_ptr<S> s) {
        static_assert(std::is_base_of_v<RuntimeService, S>);
        S& ref = *s;
        const size_t slot = ServiceSlot<ServiceKeyOf<S>>();
        if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
        if (slots_[slot]) RemoveService(slots_[slot]);
        slots_[slot] = &ref;
        services_.push_back(std::move(s));
        return ref;
    }
    /// The service of type S this runtime was given, or null when none was provided: the one way anything finds a
    /// service (see Engine::Service for the current runtime's).
    template <class S>
    S* Service() const {
        const size_t slot = ServiceSlot<S>();
        return slot < slots_.size() ? static_cast<S*>(slots_[slot]) : nullptr;
    }

    /// The components of type T that keep themselves listed in this runtime while they are live (cameras, 2D
    /// renderers), in the order they keep; the list goes with the runtime.
    template <class T>
    std::vector<T*>& Live() {
        const size_t slot = LiveSlot<T>();
        if (slot >= live_.size()) live_.resize(slot + 1);
        if (!live_[slot]) live_[slot] = std::make_shared<std::vector<T*>>();
        return *static_cast<std::vector<T*>*>(live_[slot].get());
    }
    /// The current runtime's list of live T; empty with no runtime.
    template <class T>
    static std::span<T* const> CurrentLive() {
        Runtime* r = Current();
        return r ? std::span<T* const>(r->Live<T>()) : std::span<T* const>();
    }

    /// A new empty object at the root of the active scene (or under parent).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys an object (with its children) or a component at the end of this frame, or after delay scaled seconds.
    void Destroy(Object* target, float delay = 0);
    /// Sends OnApplicationPause to every live component.
    void SendApplicationPause(bool paused);

    /// Places a made tree in the active scene's roots (or under parent) and runs its Awakes and OnEnables.
    SceneObject& Place(std::unique_ptr<SceneObject> tree, SceneObject* parent = nullptr);

    /// Brings a component's hooks in line with its state: Awake, OnEnable, OnDisable as needed.
    void SyncComponent(Component& c);
    /// The same over an object's subtree, depth first, components in order.
    void SyncTree(SceneObject& o);
    /// While suspended, state changes run no hooks (scenes being placed).
    void SuspendLifecycle() { ++suspended_; }
    void ResumeLifecycle() { --suspended_; }

    /// Destroys at once, with OnDisable and OnDestroy; the frame's end uses it.
    void DestroyNow(Object* target);
    /// Destroys every root of scene at once, first made first, in time proportional to their number.
    void DestroyAllRoots(Scene& scene);
    void ProcessDestroys();

private:
    template <class S>
    struct KeyOf {
        using Type = S;
    };
    template <class S>
        requires requires { typename S::ServiceKey; }
    struct KeyOf<S> {
        using Type = typename S::ServiceKey;
    };
    template <class S>
    using ServiceKeyOf = typename KeyOf<S>::Type;

    template <class S>
    static size_t ServiceSlot() {
        static const size_t slot = nextServiceSlot_++;
        return slot;
    }
    void RemoveService(RuntimeService* s);
    static inline size_t nextServiceSlot_ = 0;
    template <class T>
    static size_t LiveSlot() {
        static const size_t slot = nextLiveSlot_++;
        return slot;
    }
    static inline size_t nextLiveSlot_ = 0;

    void RunStarts();
    void RunFixedSteps();
    void DisableTree(SceneObject& o);
    void DestroyTreeHooks(SceneObject& o);
    void MarkDestroying(SceneObject& o);
    void ForgetComponent(Component& c);
    template <class F>
    void ForEachLiveComponent(F&& f);

    SceneManager scenes_;
    TimeState time_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<DateTimeClock> dateTime_;
    std::unique_ptr<DelayedCalls> delayed_;
    std::unique_ptr<Routines> routines_;
    std::unique_ptr<TweenEngine> tweens_;
    std::vector<std::unique_ptr<RuntimeService>> services_;
    std::vector<RuntimeService*> slots_;
    std::vector<std::shared_ptr<void>> live_;
    Runtime* previous_ = nullptr;
    FrameProfiler* profiler_ = nullptr;

    ComponentList updates_{&Component::updateIndex_};
    ComponentList fixedUpdates_{&Component::fixedIndex_};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> pendingDestroy_;
    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    double fixedAccumulator_ = 0;
    int suspended_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

/// The service S of the current runtime; null with no runtime or none of that type. Components, which do not hold
/// their runtime, find every service this way: `if (auto* audio = Service<AudioSystem>()) ...`.
template <class S>
S* Service() {
    const Runtime* r = Runtime::Current();
    return r ? r->Service<S>() : nullptr;
}

/// Destroys an object or component at the end of this frame, or after delay scaled seconds.
void Destroy(Object* target, float delay = 0);
/// Keeps an object (its root) across scene loads.
void DontDestroyOnLoad(SceneObject& object);

} // namespace Engine
