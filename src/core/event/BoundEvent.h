// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/MemberFnBytes.h"
#include "core/object/Object.h"
#include "core/object/Ref.h"
#include "core/registry/JsonFwd.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;
class ValueType;
class ReadContext;
class TypeInfo;
class WriteContext;
class CopyContext;
struct OperationInfo;

/// A listener configured in scene data: a target, an operation found by name, and a fixed argument or the
/// event's own.
struct ConfiguredListener {
    /// The object or component the operation runs on; the listener is skipped once it is destroyed.
    ObjectHandle target;
    /// The target as an instance of the type the operation was found on.
    void* self = nullptr;
    const OperationInfo* operation = nullptr;
    /// Set by AddConfigured from operation and self: the operation's entry and the target as its receiver, so
    /// that a call is one indirect call.
    void (*run)(const OperationInfo& op, void* receiver, const void* arg) = nullptr;
    void* receiver = nullptr;
    /// The fixed argument (of the operation's parameter type), or null to pass the event's own argument.
    std::shared_ptr<void> fixedArgument;
    bool forwardsArgument = false;
    /// As written in scene data, for dumps and copies: the target object and the component type named, if any.
    Ref<Object> targetObject;
    const TypeInfo* componentType = nullptr;
};

/// Sets the listener's run and receiver from its operation and self.
void PrepareConfigured(ConfiguredListener& c);

/// The type-independent face of every BoundEvent, used by the scene loader, copies and dumps.
class BoundEventBase {
public:
    virtual ~BoundEventBase() = default;
    virtual void AddConfigured(ConfiguredListener l) = 0;
    virtual const std::vector<ConfiguredListener>& Configured() const = 0;
    virtual void ClearConfigured() = 0;
    virtual size_t RuntimeListenerCount() const = 0;

    /// Replaces the configured listeners with those of a scene-data listener array
    /// ([{"target", "component", "call", "arg"}, ...]); each entry is bound through the context, which reports
    /// what it cannot bind. argType is the type the event passes (null for none): the registry knows it, so
    /// the event need not.
    void ReadListeners(const Json& list, const ValueType* argType, ReadContext& c);
    /// The configured listeners as scene data writes them: target path, component type, call and fixed argument.
    Json WriteListeners(WriteContext& w) const;
    /// Replaces the configured listeners with copies of source's, their targets remapped through c; listeners
    /// whose target is gone or no longer has the operation's type are left out.
    void CopyListeners(const BoundEventBase& source, CopyContext& c);
};

/// Counts the moments at which no invoke can be running (the end of every frame); events use it to know whether
/// a change must leave a running invoke its snapshot.
struct InvokeEpoch {
    inline static uint32_t current = 1;
    static void Advance() {
        if (++current == 0) current = 1;
    }
};

namespace detail {
/// How an event hands its argument to listeners: a small plain value in a register, anything else by reference.
/// A reference would make the caller keep the value in memory and reload it after every listener.
template <class A>
using EventParam = std::conditional_t<std::is_trivially_copyable_v<A> && sizeof(A) <= 2 * sizeof(void*), A, const A&>;
} // namespace detail

/// An event with configured listeners (scene data) and run-time listeners (code). Invoke calls the configured
/// ones, then the run-time ones in the order added, over a snapshot taken when the invoke begins; listeners
/// whose target was destroyed are skipped.
template <class... Args>
class BoundEvent : public BoundEventBase {
    static_assert(sizeof...(Args) <= 1, "a bound event carries at most one argument");

public:
    BoundEvent() = default;
    ~BoundEvent() override = default;
    BoundEvent(const BoundEvent&) = delete;
    BoundEvent& operator=(const BoundEvent&) = delete;
    /// Takes over the listeners; the moved-from event is left empty. Lets records holding events live in lists.
    BoundEvent(BoundEvent&& o) noexcept { TakeFrom(o); }
    BoundEvent& operator=(BoundEvent&& o) noexcept {
        if (this != &o) TakeFrom(o);
        return *this;
    }

    /// Adds a run-time listener: target's member function m. Its identity is (target, m).
    template <class T, class R, class... P>
    void AddListener(T* target, R (T::*m)(P...)) {
        static_assert(std::is_base_of_v<Object, T>, "listeners are objects, so destroyed ones can be skipped");
        Runtime l;
        l.target = static_cast<Object*>(target)->Handle();
        l.self = target;
        l.fn = detail::MemberFnBytes::From(m);
        l.call = &MemberCall<T, R (T::*)(P...)>;
        Mutable().runtime.push_back(l);
    }

    /// Adds a run-time listener with the member function fixed at compile time: the same identity as
    /// AddListener(target, M), called directly rather than through a member pointer.
    template <auto M, class T>
    void AddListener(T* target) {
        static_assert(std::is_base_of_v<Object, T>, "listeners are objects, so destroyed ones can be skipped");
        Runtime l;
        l.target = static_cast<Object*>(target)->Handle();
        l.self = target;
        l.fn = detail::MemberFnBytes::From(M);
        l.call = &FixedCall<T, M>;
        Mutable().runtime.push_back(l);
    }

    template <auto M, class T>
    bool RemoveListener(T* target) {
        return RemoveListener(target, M);
    }

    /// Removes one subscription with this identity; answers whether there was one.
    template <class T, class R, class... P>
    bool RemoveListener(T* target, R (T::*m)(P...)) {
        const auto fn = detail::MemberFnBytes::From(m);
        void* self = target;
        const auto& v = lists_.runtime;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].self == self && v[i].fn == fn && !IsCallable(v[i])) return EraseRuntime(i);
        return false;
    }

    /// Adds a callable owned by owner (skipped once owner is destroyed); answers a key for RemoveListener.
    size_t AddListener(Object* owner, std::function<void(const Args&...)> f) {
        auto callable = std::make_shared<Callable>(std::move(f));
        Runtime l;
        l.target = owner ? owner->Handle() : ObjectHandle{};
        l.self = callable.get();
        const size_t key = ++nextKey_;
        l.fn = detail::MemberFnBytes::From(key);
        l.call = owner ? &OwnedCallableCall : &FreeCallableCall;
        Lists& list = Mutable();
        list.runtime.push_back(l);
        list.callables.push_back(std::move(callable));
        return key;
    }

    bool RemoveListener(size_t key) {
        const auto fn = detail::MemberFnBytes::From(key);
        const auto& v = lists_.runtime;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].fn == fn && IsCallable(v[i])) return EraseRuntime(i);
        return false;
    }

    void RemoveAllListeners() {
        Lists& l = Mutable();
        l.runtime.erase(l.runtime.begin() + (l.configured.empty() ? 0 : 1), l.runtime.end());
        l.callables.clear();
    }

    void Invoke(detail::EventParam<Args>... a) {
        const Runtime* r = lists_.runtime.data();
        const Runtime* end = r + lists_.runtime.size();
        if (r == end) return;
        invokedIn_ = InvokeEpoch::current;
        for (; r != end; ++r) r->call(*r, a...);
    }

    void AddConfigured(ConfiguredListener l) override {
        Lists& lists = Mutable();
        // The configured listeners run as one entry at the head of the run-time list: invoke is a single loop.
        if (lists.configured.empty()) {
            Runtime head;
            head.self = this;
            head.call = &RunConfigured;
            lists.runtime.insert(lists.runtime.begin(), head);
        }
        PrepareConfigured(l);
        lists.configured.push_back(std::move(l));
    }
    const std::vector<ConfiguredListener>& Configured() const override { return lists_.configured; }
    void ClearConfigured() override {
        Lists& lists = Mutable();
        if (lists.configured.empty()) return;
        lists.configured.clear();
        lists.runtime.erase(lists.runtime.begin());
    }
    size_t RuntimeListenerCount() const override { return lists_.runtime.size() - (lists_.configured.empty() ? 0 : 1); }
    size_t ListenerCount() const { return lists_.configured.size() + RuntimeListenerCount(); }

private:
    using Callable = std::function<void(const Args&...)>;
    // 40 bytes. `call` checks the target's liveness and runs the listener: each listener costs one indirect
    // call, whatever its class, and a listener fixed at compile time calls its member function directly from it.
    struct Runtime {
        ObjectHandle target;
        void* self = nullptr;
        void (*call)(const Runtime&, detail::EventParam<Args>...) = nullptr;
        // The member function, or for a callable its key.
        detail::MemberFnBytes fn;
    };
    struct Lists {
        std::vector<ConfiguredListener> configured;
        std::vector<Runtime> runtime;
        std::vector<std::shared_ptr<Callable>> callables;
    };

    template <class T, auto M>
    static void FixedCall(const Runtime& e, detail::EventParam<Args>... a) {
        if (HandleTable::Alive(e.target)) [[likely]] (static_cast<T*>(e.self)->*M)(a...);
    }
    template <class T, class M>
    static void MemberCall(const Runtime& e, detail::EventParam<Args>... a) {
        if (HandleTable::Alive(e.target)) [[likely]] (static_cast<T*>(e.self)->*e.fn.template As<M>())(a...);
    }
    static void OwnedCallableCall(const Runtime& e, detail::EventParam<Args>... a) {
        if (HandleTable::Alive(e.target)) [[likely]] (*static_cast<Callable*>(e.self))(a...);
    }
    static void FreeCallableCall(const Runtime& e, detail::EventParam<Args>... a) { (*static_cast<Callable*>(e.self))(a...); }

    bool IsCallable(const Runtime& r) const {
        for (const auto& c : lists_.callables)
            if (c.get() == r.self) return true;
        return false;
    }

    bool EraseRuntime(size_t i) {
        Lists& l = Mutable();
        void* self = l.runtime[i].self;
        l.runtime.erase(l.runtime.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase_if(l.callables, [self](const auto& c) { return c.get() == self; });
        return true;
    }

    // An invoke may still be reading the lists if one ran in this epoch: a change then moves them aside (their
    // buffers stay where the invoke reads them) and edits a copy, so the running invoke keeps its snapshot.
    // Lists moved aside in an earlier epoch can no longer be read: no invoke spans an epoch's end.
    Lists& Mutable() {
        if (retiredIn_ != InvokeEpoch::current && !retired_.empty()) retired_.clear();
        if (invokedIn_ == InvokeEpoch::current) {
            retired_.push_back(std::move(lists_));
            lists_ = retired_.back();
            retiredIn_ = InvokeEpoch::current;
            invokedIn_ = 0;
        }
        return lists_;
    }

    void TakeFrom(BoundEvent& o) noexcept {
        lists_ = std::move(o.lists_);
        o.lists_ = Lists{};
        nextKey_ = o.nextKey_;
        // The head entry that runs the configured listeners names its event.
        if (!lists_.configured.empty()) lists_.runtime.front().self = this;
    }

    // The head of the run-time list, so scene-data listeners run first and invoke stays a single loop.
    static void RunConfigured(const Runtime& head, detail::EventParam<Args>... a) {
        auto* self = static_cast<BoundEvent*>(head.self);
        self->invokedIn_ = InvokeEpoch::current;
        const ConfiguredListener* c = self->lists_.configured.data();
        const ConfiguredListener* end = c + self->lists_.configured.size();
        for (; c != end; ++c)
            if (HandleTable::Alive(c->target)) CallConfigured(*c, a...);
    }
    static void CallConfigured(const ConfiguredListener& c, detail::EventParam<Args>... a) {
        const void* arg = c.fixedArgument.get();
        if constexpr (sizeof...(Args) == 1)
            if (c.forwardsArgument) ((arg = &a), ...);
        c.run(*c.operation, c.receiver, arg);
    }

    Lists lists_;
    std::vector<Lists> retired_;
    uint32_t invokedIn_ = 0;
    uint32_t retiredIn_ = 0;
    size_t nextKey_ = 0;
};

using IntEvent = BoundEvent<int>;
using BoolEvent = BoundEvent<bool>;
using FloatEvent = BoundEvent<float>;
using StringEvent = BoundEvent<std::string>;
using ObjectEvent = BoundEvent<SceneObject*>;

} // namespace Engine
