// SPDX-License-Identifier: MIT
#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "core/registry/Json.h"
#include "core/registry/ValueTraits.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;
struct OperationInfo;

/// A listener configured in scene data: a target, an operation found by name, and a fixed argument or the
/// event's own.
struct ConfiguredListener {
    /// The object or component the operation runs on; the listener is skipped once it is destroyed.
    ObjectHandle target;
    /// The target as the instance type the operation expects.
    void* self = nullptr;
    const OperationInfo* operation = nullptr;
    /// The fixed argument (of the operation's parameter type), or null to pass the event's own argument.
    std::shared_ptr<void> fixedArgument;
    bool forwardsArgument = false;
    /// As written in scene data, for dumps and copies: the target object and the component type named, if any.
    Ref<Object> targetObject;
    std::string componentType;
    Json argumentJson;
};

/// The type-independent face of every BoundEvent, used by the scene loader, copies and dumps.
class BoundEventBase {
public:
    virtual ~BoundEventBase() = default;
    virtual const ValueType* ArgType() const = 0;
    virtual void AddConfigured(ConfiguredListener l) = 0;
    virtual const std::vector<ConfiguredListener>& Configured() const = 0;
    virtual void ClearConfigured() = 0;
    virtual size_t RuntimeListenerCount() const = 0;
};

namespace detail {
/// Room for any member function pointer (two words on the Itanium ABI), compared bytewise for identity.
struct MemberFnBytes {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    template <class M>
    static MemberFnBytes From(M m) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MemberFnBytes b;
        std::memcpy(b.bytes, &m, sizeof(M));
        return b;
    }
    template <class M>
    M As() const {
        M m;
        std::memcpy(&m, bytes, sizeof(M));
        return m;
    }
    bool operator==(const MemberFnBytes& o) const { return std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
};
} // namespace detail

/// An event with configured listeners (scene data) and run-time listeners (code). Invoke calls the configured
/// ones, then the run-time ones in the order added, over a snapshot taken when the invoke begins; listeners
/// whose target was destroyed are skipped.
template <class... Args>
class BoundEvent : public BoundEventBase {
    static_assert(sizeof...(Args) <= 1, "a bound event carries at most one argument");

public:
    BoundEvent() = default;
    ~BoundEvent() override { Release(list_); }
    BoundEvent(const BoundEvent&) = delete;
    BoundEvent& operator=(const BoundEvent&) = delete;

    /// Adds a run-time listener: target's member function m. Its identity is (target, m).
    template <class T, class R, class... P>
    void AddListener(T* target, R (T::*m)(P...)) {
        static_assert(std::is_base_of_v<Object, T>, "listeners are objects, so destroyed ones can be skipped");
        Runtime l;
        l.target = static_cast<Object*>(target)->Handle();
        l.self = target;
        l.fn = detail::MemberFnBytes::From(m);
        l.thunk = [](const Runtime& e, const Args&... a) {
            if (HandleTable::Alive(e.target)) (static_cast<T*>(e.self)->*e.fn.template As<R (T::*)(P...)>())(a...);
        };
        Mutable().runtime.push_back(l);
    }

    /// Removes one subscription with this identity; answers whether there was one.
    template <class T, class R, class... P>
    bool RemoveListener(T* target, R (T::*m)(P...)) {
        const auto fn = detail::MemberFnBytes::From(m);
        void* self = target;
        const auto& v = list_->runtime;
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
        if (owner)
            l.thunk = [](const Runtime& e, const Args&... a) {
                if (HandleTable::Alive(e.target)) (*static_cast<Callable*>(e.self))(a...);
            };
        else
            l.thunk = [](const Runtime& e, const Args&... a) { (*static_cast<Callable*>(e.self))(a...); };
        List& list = Mutable();
        list.runtime.push_back(l);
        list.callables.push_back(std::move(callable));
        return key;
    }

    bool RemoveListener(size_t key) {
        const auto fn = detail::MemberFnBytes::From(key);
        const auto& v = list_->runtime;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].fn == fn && IsCallable(v[i])) return EraseRuntime(i);
        return false;
    }

    void RemoveAllListeners() {
        List& l = Mutable();
        l.runtime.clear();
        l.callables.clear();
    }

    void Invoke(const Args&... a) {
        List* snapshot = list_;
        if (snapshot->configured.empty() && snapshot->runtime.empty()) return;
        ++snapshot->refs;
        for (const ConfiguredListener& c : snapshot->configured)
            if (HandleTable::Alive(c.target)) CallConfigured(c, a...);
        for (const Runtime& l : snapshot->runtime) l.thunk(l, a...);
        Release(snapshot);
    }

    const ValueType* ArgType() const override { return ArgValueType(); }
    static const ValueType* ArgValueType() {
        if constexpr (sizeof...(Args) == 0) return nullptr;
        else return &ValueTypeOf<std::remove_cvref_t<Args>...>();
    }
    void AddConfigured(ConfiguredListener l) override { Mutable().configured.push_back(std::move(l)); }
    const std::vector<ConfiguredListener>& Configured() const override { return list_->configured; }
    void ClearConfigured() override { Mutable().configured.clear(); }
    size_t RuntimeListenerCount() const override { return list_->runtime.size(); }
    size_t ListenerCount() const { return list_->configured.size() + list_->runtime.size(); }

private:
    using Callable = std::function<void(const Args&...)>;
    // 40 bytes: the liveness check lives in the thunk, so invoke is one indirect call per listener.
    struct Runtime {
        ObjectHandle target;
        void* self = nullptr;
        void (*thunk)(const Runtime&, const Args&...) = nullptr;
        // The member function, or for a callable its key.
        detail::MemberFnBytes fn;
    };
    // Shared by the event and every invoke in progress: a change made while one runs copies the lists first,
    // so the running invoke keeps its snapshot.
    struct List {
        int refs = 1;
        std::vector<ConfiguredListener> configured;
        std::vector<Runtime> runtime;
        std::vector<std::shared_ptr<Callable>> callables;
    };

    bool IsCallable(const Runtime& r) const {
        for (const auto& c : list_->callables)
            if (c.get() == r.self) return true;
        return false;
    }

    bool EraseRuntime(size_t i) {
        List& l = Mutable();
        void* self = l.runtime[i].self;
        l.runtime.erase(l.runtime.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase_if(l.callables, [self](const auto& c) { return c.get() == self; });
        return true;
    }

    static void Release(List* l) {
        if (--l->refs == 0) delete l;
    }

    List& Mutable() {
        if (list_->refs > 1) {
            List* copy = new List{1, list_->configured, list_->runtime, list_->callables};
            Release(list_);
            list_ = copy;
        }
        return *list_;
    }

    static void CallConfigured(const ConfiguredListener& c, const Args&... a);

    List* list_ = new List;
    size_t nextKey_ = 0;
};

/// Calls a configured listener's operation with its fixed argument or the event's own.
void CallConfiguredListener(const ConfiguredListener& c, const void* eventArgument);

template <class... Args>
void BoundEvent<Args...>::CallConfigured(const ConfiguredListener& c, const Args&... a) {
    if constexpr (sizeof...(Args) == 0) {
        CallConfiguredListener(c, nullptr);
    } else {
        const void* arg = nullptr;
        ((arg = &a), ...);
        CallConfiguredListener(c, arg);
    }
}

using IntEvent = BoundEvent<int>;
using BoolEvent = BoundEvent<bool>;
using FloatEvent = BoundEvent<float>;
using StringEvent = BoundEvent<std::string>;
using ObjectEvent = BoundEvent<SceneObject*>;

} // namespace Engine
