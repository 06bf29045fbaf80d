// SPDX-License-Identifier: MIT
#include "core/frame/Runtime.h"

#include "core/event/BoundEvent.h"
#include "core/frame/DelayedCalls.h"
#include "core/frame/FrameProfiler.h"
#include "core/log/Log.h"
#include "core/frame/Routines.h"
#include "core/scene/Scene.h"
#include "core/log/Trace.h"
#include "core/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Engine {

namespace {
// Drives the game one frame at a time and keeps each component's hooks in step with its state.
// Frame advances the clocks, then runs input, starts, fixed steps, updates, delayed calls,
// routines, tweens, rendering, destroys and scene requests in that order. SyncComponent compares
// what a component should be with what it was last told, and both placing and destroying go
// through it. Destroy only queues; ProcessDestroys frees the objects near the frame's end. This
// pointer names the newest runtime, and each runtime restores its predecessor when it goes, so
// they must be destroyed in the reverse order of their making.
Runtime* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 5;
} // namespace

// The first call has no earlier reading to subtract, so it reports a nominal sixtieth of a second.
double RealFrameClock::NextFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (first_) {
        first_ = false;
        last_ = now;
        return 1.0 / 60.0;
    }
    const double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

Runtime::Runtime()
    : scenes_(*this),
      clock_(std::make_unique<ManualFrameClock>()),
      dateTime_(std::make_unique<SystemDateTimeClock>()),
      delayed_(std::make_unique<DelayedCalls>()),
      routines_(std::make_unique<Routines>()),
      tweens_(std::make_unique<TweenEngine>()),
      previous_(current) {
    // Set in the body, so the members above are built while the previous runtime is still current.
    current = this;
}

Runtime::~Runtime() {
    // The run ended at Shutdown (or never began): what its scenes do as they go is not traced.
    if (const size_t slot = ServiceSlot<Trace>(); slot < slots_.size()) slots_[slot] = nullptr;
    Shutdown();
    // Scenes go with their hooks while this runtime is still current, so OnDestroy can reach it.
    for (auto& scene : scenes_.loadedScenes()) DestroyAllRoots(*scene);
    DestroyAllRoots(scenes_.survivors());
    tweens_->KillAll();
    // The services go, and the log last: what they say as they go is still this run's.
    RuntimeService* log = Service<LogSink>();
    std::unique_ptr<RuntimeService> keptLog;
    if (auto it = std::find_if(services_.begin(), services_.end(), [log](const auto& s) { return s.get() == log; });
        log && it != services_.end()) {
        keptLog = std::move(*it);
        services_.erase(it);
    }
    // Slots are emptied before the services are deleted, so a service that looks up another as it
    // goes gets null and not a dangling pointer. The log's slot stays filled until the others are
    // gone.
    for (RuntimeService*& slot : slots_)
        if (slot != log) slot = nullptr;
    services_.clear();
    slots_.clear();
    keptLog.reset();
    current = previous_;
}

void Runtime::RemoveService(RuntimeService* s) {
    std::erase_if(services_, [s](const std::unique_ptr<RuntimeService>& p) { return p.get() == s; });
}

Runtime* Runtime::Current() { return current; }

void Runtime::Quit() { quitRequested_ = true; }

void Runtime::Shutdown() {
    if (shutDown_) return;
    // Set before the loop, so a service that calls Shutdown from OnShutdown returns at once.
    shutDown_ = true;
    for (auto& s : services_) s->OnShutdown();
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
    auto o = std::make_unique<SceneObject>(std::move(name));
    return Place(std::move(o), parent);
}

// The tree gets its owner and its active state before SyncTree, because the hooks depend on both.
// While the lifecycle is suspended SyncTree does nothing, and the hooks wait for a later sync.
SceneObject& Runtime::Place(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    SceneObject& ref = *tree;
    if (parent) {
        tree->parent_ = parent;
        parent->children_.push_back(std::move(tree));
        ref.RefreshActive(parent->activeInHierarchy());
    } else {
        Scene& scene = scenes_.GetActiveScene();
        tree->scene_ = &scene;
        scene.roots_.push_back(std::move(tree));
        ref.RefreshActive(true);
    }
    SyncTree(ref);
    return ref;
}

// Can be called repeatedly: awoken_ and liveNotified_ record which hooks have run, so a call with
// nothing changed does nothing. Each flag is set before its hook, so a hook that leads back here
// does not run twice.
void Runtime::SyncComponent(Component& c) {
    if (suspended_ > 0) return;
    SceneObject& o = *c.object_;
    if (o.activeInHierarchy() && !c.awoken_ && !c.IsDestroyRequested()) {
        c.awoken_ = true;
        c.Awake();
    }
    // Worked out after Awake, which may itself have disabled the component or asked for its
    // destruction.
    const bool shouldLive = c.enabled_ && o.activeInHierarchy() && c.awoken_ && !c.IsDestroyRequested();
    if (shouldLive && !c.liveNotified_) {
        c.liveNotified_ = true;
        c.OnEnable();
        if (!c.liveNotified_) return; // OnEnable disabled it again
        if (!c.started_) {
            // A component switched off and on again before its Start is still queued, and must not
            // be queued twice. It joins the update lists only once Start has run.
            if (!c.startPending_) {
                c.startPending_ = true;
                startQueue_.emplace_back(&c);
            }
        } else {
            if (c.hasUpdate_) updates_.Add(&c);
            if (c.hasFixedUpdate_) fixedUpdates_.Add(&c);
        }
    } else if (!shouldLive && c.liveNotified_) {
        c.liveNotified_ = false;
        // Leaves both update lists before OnDisable runs. An entry in startQueue_ stays behind,
        // and RunStarts skips it.
        updates_.Remove(&c);
        fixedUpdates_.Remove(&c);
        c.OnDisable();
    }
}

void Runtime::SyncTree(SceneObject& o) {
    if (suspended_ > 0) return;
    // A hook may destroy this very object; the reference then turns null and both loops stop
    // before touching its members again.
    Ref<SceneObject> self(&o);
    if (!o.activeInHierarchy())
        for (auto& c : o.components_) routines_->StopAll(*c);
    for (size_t i = 0; i < o.components_.size() && self; ++i) SyncComponent(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size() && self; ++i) SyncTree(*o.children_[i]);
}

void Runtime::RunStarts() {
    // Components that become live during this pass start in it too.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        c->startPending_ = false;
        // Switched off while queued: with startPending_ now false, the next OnEnable queues it
        // again.
        if (c->started_ || !c->liveNotified_) continue;
        c->started_ = true;
        c->Start();
        // Start may have disabled its own component, which then must not enter the lists.
        // Otherwise it gets its first Update in this same frame, since the updates run later.
        if (c->liveNotified_) {
            if (c->hasUpdate_) updates_.Add(c);
            if (c->hasFixedUpdate_) fixedUpdates_.Add(c);
        }
    }
    startQueue_.clear();
}

// Spends scaled frame time in equal steps and carries the rest over. With a step of 0.02, a frame
// of 0.05 runs two steps and leaves 0.01 for the next.
void Runtime::RunFixedSteps() {
    const float fixedDt = time_.fixedDeltaTime;
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + 1e-7 >= fixedDt && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDt;
        ++steps;
        time_.inFixedStep = true;
        // During a step deltaTime reads as the fixed step; the frame's own value is put back after
        // each one.
        time_.deltaTime = fixedDt;
        if (profiler_) profiler_->Enter(FrameProfiler::Phase::FixedUpdates);
        fixedUpdates_.ForEach([this](Component* c) {
            c->FixedUpdate();
            // The flag is tested after the call, so a component whose flag is cleared during
            // FixedUpdate is not called again.
            if (!c->hasFixedUpdate_) fixedUpdates_.Remove(c);
        });
        if (profiler_) profiler_->Enter(FrameProfiler::Phase::Physics);
        for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnFixedStep(fixedDt);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // A long frame drops what five steps could not use, instead of spiralling.
    if (steps == kMaxFixedStepsPerFrame && fixedAccumulator_ >= fixedDt) fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(fixedDt));
    // The tolerance in the loop can let a step run slightly early and leave a tiny negative
    // balance.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void Runtime::Frame() {
    using Phase = FrameProfiler::Phase;
    const auto enter = [this](Phase p) {
        if (profiler_) profiler_->Enter(p);
    };
    enter(Phase::Input);
    const double real = clock_->NextFrame();
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.deltaTime = static_cast<float>(real * time_.timeScale);
    time_.realtime += real;
    // Multiplied again in double instead of adding deltaTime, whose rounding to float would build
    // up over a long run.
    time_.time += real * time_.timeScale;
    dateTime_->Advance(real);

    // By index, so that a service appended during the loop does not invalidate it.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnInput();
    enter(Phase::Starts);
    RunStarts();
    // At a time scale of 0 no fixed step runs, so neither FixedUpdate nor OnFixedStep is called.
    if (time_.timeScale > 0) RunFixedSteps();
    enter(Phase::Updates);
    updates_.ForEach([this](Component* c) {
        c->Update();
        if (!c->hasUpdate_) updates_.Remove(c);
    });
    enter(Phase::Scheduling);
    delayed_->Run(time_.time);
    routines_->Run(time_.time, time_.realtime, time_.frameCount);
    enter(Phase::Tweens);
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    enter(Phase::Render);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnRender();

    enter(Phase::DestroysAndLoads);
    // Erasing moves the next entry into place i, so i advances only when an entry is kept. Destroy
    // merely queues the object here, and ProcessDestroys below takes it in the same frame.
    for (size_t i = 0; i < timedDestroys_.size();) {
        if (timedDestroys_[i].due <= time_.time + 1e-9) {
            if (Object* o = timedDestroys_[i].target.Get()) Destroy(o);
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    ProcessDestroys();
    scenes_.ProcessRequests();
    enter(Phase::EndOfFrame);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnEndOfFrame();
    InvokeEpoch::Advance();
    if (profiler_) profiler_->EndFrame();
}

// A delayed request is only noted: the object is not marked, and the checks below apply when it
// falls due.
void Runtime::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Object>(target), time_.time + delay});
        return;
    }
    if (dynamic_cast<Transform*>(target)) {
        Log::Error("Destroying a transform is not allowed; destroy its object instead");
        return;
    }
    if (target->destroyRequested_) return;
    // Marked at once although the object lives until ProcessDestroys; from here on SyncComponent
    // will neither awaken nor enable a component so marked. A repeated request is dropped by the
    // check above.
    target->destroyRequested_ = true;
    pendingDestroy_.emplace_back(target);
}

void Runtime::ProcessDestroys() {
    // OnDestroy may destroy more; those go in this same pass.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // An object destroyed earlier in the batch, such as a child along with its parent, reads
        // as null here and is skipped.
        for (auto& r : batch)
            if (Object* o = r.Get()) DestroyNow(o);
    }
}

// Marks the whole subtree before any hook runs, so that DisableTree finds no component in it that
// should be live.
void Runtime::MarkDestroying(SceneObject& o) {
    o.destroyRequested_ = true;
    for (auto& c : o.components_) c->destroyRequested_ = true;
    for (auto& ch : o.children_) MarkDestroying(*ch);
}

void Runtime::DisableTree(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) SyncComponent(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) DisableTree(*o.children_[i]);
}

// Must run before the component is freed, since the update lists hold plain pointers to it.
void Runtime::ForgetComponent(Component& c) {
    updates_.Remove(&c);
    fixedUpdates_.Remove(&c);
    delayed_->CancelAll(c);
    routines_->StopAll(c);
    for (auto& s : services_) s->OnComponentDestroyed(c);
}

void Runtime::DestroyTreeHooks(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // A component that never had its Awake gets no OnDestroy either, but it is still forgotten
        // everywhere.
        if (c.awoken_) c.OnDestroy();
        ForgetComponent(c);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) DestroyTreeHooks(*o.children_[i]);
}

void Runtime::DestroyAllRoots(Scene& scene) {
    // First root first, as they were made; taken from the vector's end, so that each goes without moving the rest
    // (a scene of many roots unloads in time proportional to its size).
    std::reverse(scene.roots_.begin(), scene.roots_.end());
    while (!scene.roots_.empty()) DestroyNow(scene.roots_.back().get());
}

// For an object, every OnDisable in the tree runs before the first OnDestroy, and memory is freed
// only after all hooks, so they can still reach the rest of the tree. A component alone goes
// through the same steps and is then erased from its object's list.
void Runtime::DestroyNow(Object* target) {
    if (auto* c = dynamic_cast<Component*>(target)) {
        c->destroyRequested_ = true;
        SyncComponent(*c);
        if (c->awoken_) c->OnDestroy();
        ForgetComponent(*c);
        auto& list = c->object_->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
        return;
    }
    auto* o = dynamic_cast<SceneObject*>(target);
    if (!o) return;
    MarkDestroying(*o);
    DisableTree(*o);
    DestroyTreeHooks(*o);
    std::unique_ptr<SceneObject> owned = o->DetachFromOwner();
    // An object outside any scene (still being made) is owned by its maker.
    if (!owned) return;
    owned.reset();
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

template <class F>
void Runtime::ForEachLiveComponent(F&& f) {
    // Collected first and called afterwards, because a call may create, disable or destroy
    // components. Each one is checked again just before its turn.
    std::vector<Ref<Component>> live;
    auto collect = [&live](auto&& self, SceneObject& o) -> void {
        for (auto& c : o.components_)
            if (c->liveNotified_) live.emplace_back(c.get());
        for (auto& ch : o.children_) self(self, *ch);
    };
    for (auto& scene : scenes_.loadedScenes())
        for (auto& root : scene->roots_) collect(collect, *root);
    for (auto& root : scenes_.survivors().roots_) collect(collect, *root);
    for (auto& r : live)
        if (Component* c = r.Get(); c && c->liveNotified_) f(*c);
}

// Without a current runtime the request is dropped.
void Destroy(Object* target, float delay) {
    if (Runtime* r = Runtime::Current()) r->Destroy(target, delay);
}

void DontDestroyOnLoad(SceneObject& object) {
    if (Runtime* r = Runtime::Current()) r->scenes().DontDestroyOnLoad(object);
}

} // namespace Engine
