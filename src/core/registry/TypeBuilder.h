// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeInfo.h"
#include "core/object/Component.h"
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

namespace detail {
/// The parameter an operation's function takes, void for none.
template <class F>
struct OperationArg;
template <class R, class C>
struct OperationArg<R (C::*)()> { using type = void; };
template <class R, class C>
struct OperationArg<R (C::*)() const> { using type = void; };
template <class R, class C, class A>
struct OperationArg<R (C::*)(A)> { using type = std::remove_cvref_t<A>; };
template <class R, class C, class A>
struct OperationArg<R (C::*)(A) const> { using type = std::remove_cvref_t<A>; };
template <class T>
struct OperationArg<void (*)(T&)> { using type = void; };
template <class T, class A>
struct OperationArg<void (*)(T&, A)> { using type = std::remove_cvref_t<A>; };
} // namespace detail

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
        const Adding adding(*this);
        static_assert(std::is_base_of_v<C, T>);
        auto self = self_;
        info_.fields.push_back(
            {std::move(name), &ValueTypeOf<V>(), [self, member](void* p) -> void* { return &(static_cast<C*>(self(p))->*member); }, {}});
        return *this;
    }

    template <class C, class R, class V>
    TypeBuilder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(V)) {
        const Adding adding(*this);
        Property(name, getter);
        return Operation(std::move(name), setter);
    }
    /// The same with the setter, an operation of the same name, fixed at compile time as Operation<F> does.
    template <auto Getter, auto Setter>
    TypeBuilder& Property(std::string name) {
        const Adding adding(*this);
        Property(name, Getter);
        return Operation<Setter>(std::move(name));
    }

    /// A read-only property: listed with its value in object dumps, but no operation writes it.
    template <class C, class R>
    TypeBuilder& Property(std::string name, R (C::*getter)() const) {
        const Adding adding(*this);
        using Value = std::remove_cvref_t<R>;
        auto self = self_;
        info_.properties.push_back(
            {std::move(name), &ValueTypeOf<Value>(), [self, getter](void* p, void (*use)(const void*, void*), void* context) {
                 const Value v = (static_cast<C*>(self(p))->*getter)();
                 use(&v, context);
             }, {}});
        return *this;
    }

    /// An operation with its function fixed at compile time (`t.Operation<&T::Jump>("Jump")`), which a listener
    /// reaches in one call: a member function of T or of a base with 0 or 1 parameter, or a function taking T&
    /// and 0 or 1 argument. The forms below that take the function as a value cost a second indirect call.
    template <auto F>
    TypeBuilder& Operation(std::string name) {
        const Adding adding(*this);
        using Arg = typename detail::OperationArg<decltype(F)>::type;
        return AddOperation<Arg>(std::move(name), &RunFixed<F, Arg>, {});
    }

    template <class C, class R>
    TypeBuilder& Operation(std::string name, R (C::*op)()) {
        return AddValueOperation(std::move(name), op);
    }
    template <class C, class R, class A>
    TypeBuilder& Operation(std::string name, R (C::*op)(A)) {
        return AddValueOperation(std::move(name), op);
    }
    template <class C, class R, class A>
    TypeBuilder& Operation(std::string name, R (C::*op)(A) const) {
        return AddValueOperation(std::move(name), op);
    }
    template <class C, class R>
    TypeBuilder& Operation(std::string name, R (C::*op)() const) {
        return AddValueOperation(std::move(name), op);
    }
    /// An operation written as a free function of the instance (for overloads or operations with defaults).
    TypeBuilder& Operation(std::string name, void (*fn)(T&)) { return AddValueOperation(std::move(name), fn); }
    template <class A>
    TypeBuilder& Operation(std::string name, void (*fn)(T&, A)) {
        return AddValueOperation(std::move(name), fn);
    }

    /// Registers a bound event; E is one of the BoundEvent family.
    template <class C, class E>
    TypeBuilder& Event(std::string name, E C::*member) {
        const Adding adding(*this);
        auto self = self_;
        info_.events.push_back({std::move(name), EventArgType(static_cast<const E*>(nullptr)), [self, member](void* p) {
                                    return static_cast<BoundEventBase*>(&(static_cast<C*>(self(p))->*member));
                                }, {}});
        return *this;
    }

    /// Adds a test that `perch check` runs on every loaded instance (references resolved): check appends the
    /// faults that play tolerates quietly but the content's author should mend. On a data type, a fault that is
    /// not a warning is a load problem of the asset's file, in play as in check.
    TypeBuilder& CheckConfiguration(void (*check)(const T&, std::vector<ContentProblem>&)) {
        auto self = self_;
        info_.configurationChecks.push_back(
            [self, check](const void* p, std::vector<ContentProblem>& faults) { check(*self(const_cast<void*>(p)), faults); });
        return *this;
    }

    /// Describes what the call before added (a field, a property, an operation or an event; a property with a
    /// setter, both) in one line, with its unit where it has one: `t.Field("speed", &Fan::speed).Doc("push, in
    /// world units per second")`. `perch types` prints it and `perch schema` carries it.
    TypeBuilder& Doc(std::string text) {
        for (size_t i = mark_.fields; i < info_.fields.size(); ++i) info_.fields[i].description = text;
        for (size_t i = mark_.properties; i < info_.properties.size(); ++i) info_.properties[i].description = text;
        for (size_t i = mark_.operations; i < info_.operations.size(); ++i) info_.operations[i].description = text;
        for (size_t i = mark_.events; i < info_.events.size(); ++i) info_.events[i].description = text;
        return *this;
    }

    /// Adds a test of a loaded instance that fails its load, in play as in `perch check`: check appends what the
    /// runtime cannot take (a size the physics engine cannot hold, more than a content limit allows).
    TypeBuilder& CheckLoad(void (*check)(const T&, std::vector<ContentProblem>&)) {
        auto self = self_;
        info_.loadChecks.push_back(
            [self, check](const void* p, std::vector<ContentProblem>& faults) { check(*self(const_cast<void*>(p)), faults); });
        return *this;
    }

    TypeInfo& Info() { return info_; }

private:
    /// Where the entries of the outermost add call in progress begin, for Doc.
    struct Mark {
        size_t fields = 0, properties = 0, operations = 0, events = 0;
    };
    struct Adding {
        explicit Adding(TypeBuilder& b) : b_(b) {
            if (b_.depth_++ == 0)
                b_.mark_ = {b_.info_.fields.size(), b_.info_.properties.size(), b_.info_.operations.size(), b_.info_.events.size()};
        }
        ~Adding() { --b_.depth_; }
        Adding(const Adding&) = delete;
        Adding& operator=(const Adding&) = delete;
        TypeBuilder& b_;
    };

    template <class Arg>
    TypeBuilder& AddOperation(std::string name, decltype(OperationInfo::run) run, detail::MemberFnBytes function) {
        const ValueType* param = nullptr;
        if constexpr (!std::is_void_v<Arg>) param = &ValueTypeOf<Arg>();
        info_.operations.push_back({std::move(name), param, self_, run, function, {}});
        return *this;
    }
    template <class F>
    TypeBuilder& AddValueOperation(std::string name, F f) {
        const Adding adding(*this);
        using Arg = typename detail::OperationArg<F>::type;
        return AddOperation<Arg>(std::move(name), &RunValue<F, Arg>, detail::MemberFnBytes::From(f));
    }

    template <class Arg, class F>
    static void Run(F f, void* receiver, const void* arg) {
        T& self = *static_cast<T*>(receiver);
        if constexpr (std::is_void_v<Arg>) std::invoke(f, self);
        else std::invoke(f, self, *static_cast<const Arg*>(arg));
    }
    template <auto F, class Arg>
    static void RunFixed(const OperationInfo&, void* receiver, const void* arg) {
        Run<Arg>(F, receiver, arg);
    }
    template <class F, class Arg>
    static void RunValue(const OperationInfo& op, void* receiver, const void* arg) {
        Run<Arg>(op.function.template As<F>(), receiver, arg);
    }

    TypeInfo& info_;
    std::function<T*(void*)> self_;
    Mark mark_{info_.fields.size(), info_.properties.size(), info_.operations.size(), info_.events.size()};
    int depth_ = 0;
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
            TypeBuilder<Component>(*info, [](void* p) -> Component* { return static_cast<T*>(p); })
                .Operation<&Component::SetEnabled>("SetEnabled")
                .Doc("Switches the component on (true) or off: an off component gets no frame or contact calls");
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
