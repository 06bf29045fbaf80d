// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeInfo.h"
#include "core/Component.h"
#include "core/registry/ValueTraits.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class BoundEventBase;
class Component;

template <class T>
class TypeBuilder;

/// Lets T::Describe register its fields, properties, operations and events once, private members included
/// (declare `friend class TypeBuilder<T>;` or make Describe a static member, which already has access).
template <class T>
class TypeBuilder {
public:
    /// self maps the pointer the accessors receive (an instance of the described type) to a T*.
    TypeBuilder(TypeInfo& info, std::function<T*(void*)> self) : info_(info), self_(std::move(self)) {}

    /// Includes everything B describes, for B a base class of T.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        auto self = self_;
        TypeBuilder<B> b(info_, [self](void* p) -> B* { return static_cast<B*>(self(p)); });
        B::Describe(b);
        return *this;
    }

    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        auto self = self_;
        info_.fields.push_back(
            {std::move(name), &ValueTypeOf<V>(), [self, member](void* p) -> void* { return &(static_cast<C*>(self(p))->*member); }});
        return *this;
    }

    template <class C, class R, class V>
    TypeBuilder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(V)) {
        Property(name, getter);
        return Operation(std::move(name), setter);
    }

    /// A read-only property: listed with its value in object dumps, but no operation writes it.
    template <class C, class R>
    TypeBuilder& Property(std::string name, R (C::*getter)() const) {
        using Value = std::remove_cvref_t<R>;
        auto self = self_;
        info_.properties.push_back({std::move(name), &ValueTypeOf<Value>(), [self, getter](void* p, WriteContext& w) {
                                        const Value v = (static_cast<C*>(self(p))->*getter)();
                                        return ValueTypeOf<Value>().Write(&v, w);
                                    }});
        return *this;
    }

    template <class C, class R>
    TypeBuilder& Operation(std::string name, R (C::*op)()) {
        auto self = self_;
        info_.operations.push_back({std::move(name), nullptr, [self, op](void* p, const void*) { (static_cast<C*>(self(p))->*op)(); }});
        return *this;
    }

    template <class C, class R, class A>
    TypeBuilder& Operation(std::string name, R (C::*op)(A)) {
        using Arg = std::remove_cvref_t<A>;
        auto self = self_;
        info_.operations.push_back({std::move(name), &ValueTypeOf<Arg>(), [self, op](void* p, const void* arg) {
                                        (static_cast<C*>(self(p))->*op)(*static_cast<const Arg*>(arg));
                                    }});
        return *this;
    }

    template <class C, class R, class A>
    TypeBuilder& Operation(std::string name, R (C::*op)(A) const) {
        using Arg = std::remove_cvref_t<A>;
        auto self = self_;
        info_.operations.push_back({std::move(name), &ValueTypeOf<Arg>(), [self, op](void* p, const void* arg) {
                                        (static_cast<C*>(self(p))->*op)(*static_cast<const Arg*>(arg));
                                    }});
        return *this;
    }

    template <class C, class R>
    TypeBuilder& Operation(std::string name, R (C::*op)() const) {
        auto self = self_;
        info_.operations.push_back({std::move(name), nullptr, [self, op](void* p, const void*) { (static_cast<C*>(self(p))->*op)(); }});
        return *this;
    }

    /// An operation written as a free function of the instance (for overloads or operations with defaults).
    TypeBuilder& Operation(std::string name, void (*fn)(T&)) {
        auto self = self_;
        info_.operations.push_back({std::move(name), nullptr, [self, fn](void* p, const void*) { fn(*self(p)); }});
        return *this;
    }

    template <class A>
    TypeBuilder& Operation(std::string name, void (*fn)(T&, A)) {
        using Arg = std::remove_cvref_t<A>;
        auto self = self_;
        info_.operations.push_back({std::move(name), &ValueTypeOf<Arg>(), [self, fn](void* p, const void* arg) {
                                        fn(*self(p), *static_cast<const Arg*>(arg));
                                    }});
        return *this;
    }

    /// Registers a bound event; E is one of the BoundEvent family.
    template <class C, class E>
    TypeBuilder& Event(std::string name, E C::*member) {
        auto self = self_;
        info_.events.push_back({std::move(name), EventArgType(static_cast<const E*>(nullptr)), [self, member](void* p) {
                                    return static_cast<BoundEventBase*>(&(static_cast<C*>(self(p))->*member));
                                }});
        return *this;
    }

    /// Adds a test that `perch check` runs on every loaded instance (references resolved): check appends the
    /// faults that play tolerates quietly but the content's author should mend. On a data type, a fault that is
    /// not a warning is a load problem of the asset's file, in play as in check.
    TypeBuilder& CheckConfiguration(void (*check)(const T&, std::vector<ConfigurationFault>&)) {
        auto self = self_;
        info_.configurationChecks.push_back(
            [self, check](const void* p, std::vector<ConfigurationFault>& faults) { check(*self(const_cast<void*>(p)), faults); });
        return *this;
    }

    TypeInfo& Info() { return info_; }

private:
    TypeInfo& info_;
    std::function<T*(void*)> self_;
};

namespace detail {
template <class T>
std::unique_ptr<TypeInfo> BuildTypeInfo() {
    auto info = std::make_unique<TypeInfo>();
    info->cppType = &typeid(T);
    info->name = typeid(T).name();
    info->fullName = info->name;
    if constexpr (std::is_base_of_v<Component, T>) {
        info->kind = TypeKind::Component;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->createComponent = [] { return std::unique_ptr<Component>(new T()); };
    } else if constexpr (std::is_base_of_v<Object, T>) {
        info->kind = TypeKind::Object;
    } else {
        info->kind = TypeKind::Record;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->createInstance = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    if constexpr (std::is_base_of_v<Object, T>)
        info->cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (Described<T>) {
        TypeBuilder<T> b(*info, [](void* p) { return static_cast<T*>(p); });
        T::Describe(b);
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        // Every component can be switched on and off from scene data.
        if (!info->FindOperation("SetEnabled"))
            info->operations.push_back({"SetEnabled", &ValueTypeOf<bool>(), [](void* p, const void* a) {
                                            static_cast<Component*>(static_cast<T*>(p))->SetEnabled(*static_cast<const bool*>(a));
                                        }});
    }
    return info;
}
} // namespace detail

template <class T>
const TypeInfo& TypeInfoFor() {
    static const std::unique_ptr<TypeInfo> info = detail::BuildTypeInfo<T>();
    return *info;
}

} // namespace Engine
