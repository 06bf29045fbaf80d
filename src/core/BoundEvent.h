// SPDX-License-Identifier: MIT
#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "core/registry/Json.h"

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
class ValueType;
template <class T>
const ValueType& ValueTypeOf();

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
    /// Takes over the listeners; the moved-from event is left empty. Lets records holding events live in lists.
    BoundEvent(BoundEvent&& o) noexcept : list_(std::exchange(o.list_, new List)), nextKey_(o.nextKey_) {}
    BoundEvent& operator=(BoundEvent&& o) noexcept {
        if (this != &o) {
            Release(list_);
            list_ = std::exchange(o.list_, new List);
            nextKey_ = o.nextKey_;
        }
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
        l.thunk = [](void* self, const detail::MemberFnBytes& fn, const Args&... a) {
            (static_cast<T*>(self)->*fn.template As<R (T::*)(P...)>())(a...);
        };
        Mutable().runtime.push_back(l);
    }

    /// Removes one subscription with this identity; answers whether there was one.
    template <class T, class R, class... P>
    bool RemoveListener(T* target, R (T::*m)(P...)) {
        const auto fn = detail::MemberFnBytes::From(m);
        for (size_t i = 0; i < list_->runtime.size(); ++i) {
            const Runtime& l = list_->runtime[i];
            if (l.self == target && l.fn == fn && l.callable == nullptr) {
                auto& v = Mutable().runtime;
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    /// Adds a callable owned by owner (skipped once owner is destroyed); answers a key for RemoveListener.
    size_t AddListener(Object* owner, std::function<void(const Args&...)> f) {
        Runtime l;
        l.target = owner ? owner->Handle() : ObjectHandle{};
        l.self = owner;
        l.callable = std::make_shared<std::function<void(const Args&...)>>(std::move(f));
        l.thunk = nullptr;
        l.key = ++nextKey_;
        Mutable().runtime.push_back(l);
        return l.key;
    }

    bool RemoveListener(size_t key) {
        for (size_t i = 0; i < list_->runtime.size(); ++i)
            if (list_->runtime[i].key == key) {
                auto& v = Mutable().runtime;
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }

    void RemoveAllListeners() { Mutable().runtime.clear(); }

    void Invoke(const Args&... a) {
        if (list_->configured.empty() && list_->runtime.empty()) return;
        List* snapshot = list_;
        ++snapshot->refs;
        for (const ConfiguredListener& c : snapshot->configured)
            if (HandleTable::Alive(c.target)) CallConfigured(c, a...);
        for (const Runtime& l : snapshot->runtime) {
            if (l.callable) {
                if (l.self == nullptr || HandleTable::Alive(l.target)) (*l.callable)(a...);
            } else if (HandleTable::Alive(l.target)) {
                l.thunk(l.self, l.fn, a...);
            }
        }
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
    struct Runtime {
        ObjectHandle target;
        void* self = nullptr;
        void (*thunk)(void*, const detail::MemberFnBytes&, const Args&...) = nullptr;
        detail::MemberFnBytes fn;
        std::shared_ptr<std::function<void(const Args&...)>> callable;
        size_t key = 0;
    };
    // Shared by the event and every invoke in progress: a change made while one runs copies the lists first,
    // so the running invoke keeps its snapshot.
    struct List {
        int refs = 1;
        std::vector<ConfiguredListener> configured;
        std::vector<Runtime> runtime;
    };

    static void Release(List* l) {
        if (--l->refs == 0) delete l;
    }

    List& Mutable() {
        if (list_->refs > 1) {
            List* copy = new List{1, list_->configured, list_->runtime};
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
