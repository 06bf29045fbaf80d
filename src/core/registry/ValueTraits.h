// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"
#include "core/object/Ref.h"
#include "core/math/Color.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/registry/JsonFwd.h"
#include "core/registry/TypeInfo.h"
#include "core/registry/ValueType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Every value type is one of a few kinds, each a class compiled once in ValueTraits.cpp; what depends on the C++
// type (its size, making, assigning, the type it refers to) is handed to it as plain functions from here. So a
// source that describes a type never compiles a JSON reader or writer, only these small functions.

namespace Engine {

class BoundEventBase;
// Gives the registry a run-time handle on values it otherwise holds as void pointers. The compiler
// picks a ValueTraits specialisation for a type, ValueTypeImpl puts it behind the virtual
// ValueType interface, and ValueTypeOf hands out the one instance. Lists, records and events go
// back through ValueTypeOf or TypeInfoFor for what they contain, so nested values follow the same
// path as outer ones. Read returns nothing: problems go to the ReadContext, and a refused number,
// string or enum leaves the destination as it was.
class Component;

// Holds when &T::Describe can be named from here, which includes a Describe inherited from a base.
template <class T>
concept Described = requires { &T::Describe; };

// Types derived from Object are left out because scene data refers to them through Ref<T> or T*
// instead of reading them in place.
template <class T>
concept DescribedRecord = Described<T> && !std::is_base_of_v<Object, T>;

// An enum whose EnumNames does not set defined drops to the opaque fallback, so scene data cannot
// set it.
template <class T>
concept NamedEnum = std::is_enum_v<T> && EnumNames<T>::defined;

bool ParseColorText(std::string_view text, Color& out);
/// A JSON integer, or a float with no fraction, that fits int64_t; false for anything else.
bool JsonToInteger(const Json& j, int64_t& out);
/// Whether j is a number with no fractional part (of any size).
bool IsWholeNumber(const Json& j);
/// A JSON number as a float; nothing when it is not a number or lies beyond the float range.
std::optional<float> JsonToFloat(const Json& j);
/// Reads a fixed-size array of numbers of between min and max entries into out; false after reporting.
bool ReadNumbers(const Json& j, size_t min, size_t max, float* out, ReadContext& c, std::string_view what);

/// Reads the described fields of a record from a JSON object; unknown keys are an error where the context is strict.
void ReadRecordFields(const TypeInfo& type, void* dst, const Json& j, ReadContext& c, bool strict);
// Writes fields and then events, each in the order Describe registered them; properties are left
// out.
Json WriteRecordFields(const TypeInfo& type, const void* src, WriteContext& w);
// Both pointers must be instances of the described type, because the accessors cast from void
// without a check.
void CopyRecordFields(const TypeInfo& type, void* dst, const void* src, CopyContext& c);

// Declared ahead of its definition because the traits for lists and events below call it for their
// elements and arguments.
template <class T>
const ValueType& ValueTypeOf();

template <class... Args>
class BoundEvent;

/// The type a bound event passes its listeners, null for none.
template <class... Args>
const ValueType* EventArgType(const BoundEvent<Args...>*) {
    // The pack expands into ValueTypeOf's single parameter, so an event with two or more arguments
    // does not compile here. Dropping const and references makes an event of const std::string&
    // share its type with an operation taking std::string, which FindOperation compares by
    // address.
    if constexpr (sizeof...(Args) == 0) return nullptr;
    else return &ValueTypeOf<std::remove_cvref_t<Args>...>();
}

namespace detail {
template <class T>
std::shared_ptr<void> MakeValue() {
    if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
    else return nullptr;
}
template <class T>
void AssignValue(void* d, const void* s) {
    *static_cast<T*>(d) = *static_cast<const T*>(s);
}
/// AssignValue<T>, or null where T cannot be assigned (a copy then leaves the value as it is).
template <class T>
constexpr void (*AssignOrNull())(void*, const void*) {
    if constexpr (std::is_copy_assignable_v<T>) return &AssignValue<T>;
    else return nullptr;
}
template <class T>
const TypeInfo& InfoOf() {
    return TypeInfoFor<T>();
}
template <class T>
const ValueType& TypeOf() {
    return ValueTypeOf<T>();
}
} // namespace detail

/// What every value type made here shares: its kind and a default-made value.
class ErasedValueType : public ValueType {
public:
    using MakeFn = std::shared_ptr<void> (*)();
    using AssignFn = void (*)(void* dst, const void* src);
    using InfoFn = const TypeInfo& (*)();

    ErasedValueType(ValueKind kind, MakeFn make) : kind_(kind), make_(make) {}
    ValueKind Kind() const override;
    std::shared_ptr<void> Make() const override;

private:
    ValueKind kind_;
    MakeFn make_;
};

/// A value scene data cannot set: copies assign it where it can be assigned.
class OpaqueValueType final : public ErasedValueType {
public:
    OpaqueValueType(MakeFn make, AssignFn assign) : ErasedValueType(ValueKind::Opaque, make), assign_(assign) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;

private:
    AssignFn assign_;
};

/// An integer of bytes bytes, signed or not.
class IntValueType final : public ErasedValueType {
public:
    IntValueType(size_t bytes, bool isSigned, MakeFn make);
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;

private:
    size_t bytes_;
    bool signed_;
};

/// A float or a double.
class FloatValueType final : public ErasedValueType {
public:
    FloatValueType(bool isDouble, MakeFn make) : ErasedValueType(ValueKind::Float, make), double_(isDouble) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;

private:
    bool double_;
};

/// An enum read by name (or number) from its EnumNames entries.
class EnumValueType final : public ErasedValueType {
public:
    struct Entry {
        std::string_view name;
        int64_t value;
    };
    EnumValueType(std::vector<Entry> entries, size_t bytes, bool isSigned, MakeFn make)
        : ErasedValueType(ValueKind::Enum, make), entries_(std::move(entries)), bytes_(bytes), signed_(isSigned) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;
    std::vector<std::string> EnumNames() const override;

private:
    std::vector<Entry> entries_;
    size_t bytes_;
    bool signed_;
};

/// A std::vector of one element type, reached through its size, a reset to n default elements and an element's
/// address.
class ListValueType final : public ErasedValueType {
public:
    struct Access {
        const ValueType& (*element)();
        size_t (*size)(const void* list);
        void (*reset)(void* list, size_t n);
        void* (*at)(void* list, size_t i);
    };
    ListValueType(Access access, MakeFn make) : ErasedValueType(ValueKind::List, make), access_(access) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;
    const ValueType* Element() const override;

private:
    Access access_;
};

/// A described record, read and written field by field.
class RecordValueType final : public ErasedValueType {
public:
    RecordValueType(InfoFn info, MakeFn make) : ErasedValueType(ValueKind::Record, make), info_(info) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;
    const TypeInfo* Target() const override;

private:
    InfoFn info_;
};

/// A pointer to a record, as an event carries one: a listener can forward it, scene data cannot name one.
class RecordPointerValueType final : public ErasedValueType {
public:
    RecordPointerValueType(InfoFn info, MakeFn make, AssignFn assign)
        : ErasedValueType(ValueKind::Opaque, make), info_(info), assign_(assign) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;

private:
    InfoFn info_;
    AssignFn assign_;
};

/// A reference to an object (Ref<T> or T*), reached as an Object*.
class ReferenceValueType final : public ErasedValueType {
public:
    struct Access {
        InfoFn info;
        Object* (*get)(const void* ref);
        /// Sets the reference to o as a T (null where o is not one).
        void (*set)(void* ref, Object* o);
    };
    ReferenceValueType(Access access, MakeFn make) : ErasedValueType(ValueKind::Reference, make), access_(access) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;
    const TypeInfo* Target() const override;

private:
    Access access_;
};

/// A loaded asset held by std::shared_ptr.
class AssetValueType : public ErasedValueType {
public:
    struct Access {
        InfoFn info;
        const void* (*get)(const void* asset);
        void (*set)(void* asset, std::shared_ptr<void> loaded);
        AssignFn assign;
    };
    AssetValueType(Access access, MakeFn make) : ErasedValueType(ValueKind::Asset, make), access_(access) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;
    const TypeInfo* Target() const override;

protected:
    Access access_;
};

/// A bound event: scene data, copies and dumps reach its configured listeners.
class EventValueType final : public ErasedValueType {
public:
    using ArgFn = const ValueType* (*)();
    using BaseFn = BoundEventBase* (*)(void* event);
    EventValueType(ArgFn arg, BaseFn base, MakeFn make) : ErasedValueType(ValueKind::Event, make), arg_(arg), base_(base) {}
    std::string Name() const override;
    void Read(void* dst, const Json& j, ReadContext& ctx) const override;
    Json Write(const void* src, WriteContext& ctx) const override;
    void Copy(void* dst, const void* src, CopyContext& ctx) const override;

private:
    ArgFn arg_;
    BaseFn base_;
};

const ValueType& BoolValueType();
const ValueType& StringValueType();
const ValueType& Vector2ValueType();
const ValueType& Vector3ValueType();
const ValueType& ColorValueType();
const ValueType& RotationValueType();

/// How values of T are read, written and copied: Make() makes T's value type, of one of the kinds above. The
/// fallback is a value scene data cannot set. A type read its own way specialises this with a Type() that answers
/// its one instance, defined in its source.
template <class T, class = void>
struct ValueTraits {
    static OpaqueValueType Make() { return OpaqueValueType(&detail::MakeValue<T>, detail::AssignOrNull<T>()); }
};

/// Every bound event is a value of the registry: records and lists may hold events, and scene data, copies and
/// dumps reach their listeners wherever they are.
template <class... Args>
struct ValueTraits<BoundEvent<Args...>> {
    static const ValueType* Arg() { return EventArgType(static_cast<const BoundEvent<Args...>*>(nullptr)); }
    static BoundEventBase* Base(void* p) { return static_cast<BoundEvent<Args...>*>(p); }
    static EventValueType Make() { return EventValueType(&Arg, &Base, &detail::MakeValue<BoundEvent<Args...>>); }
};

template <>
struct ValueTraits<bool> {
    static const ValueType& Type() { return BoolValueType(); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static IntValueType Make() { return IntValueType(sizeof(T), std::is_signed_v<T>, &detail::MakeValue<T>); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
    static FloatValueType Make() { return FloatValueType(std::is_same_v<T, double>, &detail::MakeValue<T>); }
};

template <>
struct ValueTraits<std::string> {
    static const ValueType& Type() { return StringValueType(); }
};

template <NamedEnum E>
struct ValueTraits<E> {
    using Underlying = std::underlying_type_t<E>;
    static std::vector<EnumValueType::Entry> Entries() {
        std::vector<EnumValueType::Entry> out;
        for (const auto& [n, v] : EnumNames<E>::entries) out.push_back({n, static_cast<int64_t>(v)});
        return out;
    }
    static EnumValueType Make() {
        return EnumValueType(Entries(), sizeof(E), std::is_signed_v<Underlying>, &detail::MakeValue<E>);
    }
};

template <>
struct ValueTraits<Vector2> {
    static const ValueType& Type() { return Vector2ValueType(); }
};

template <>
struct ValueTraits<Vector3> {
    static const ValueType& Type() { return Vector3ValueType(); }
};

template <>
struct ValueTraits<Color> {
    static const ValueType& Type() { return ColorValueType(); }
};

template <>
struct ValueTraits<Quaternion> {
    static const ValueType& Type() { return RotationValueType(); }
};

template <class E>
struct ValueTraits<std::vector<E>> {
    static size_t Size(const void* l) { return static_cast<const std::vector<E>*>(l)->size(); }
    static void Reset(void* l, size_t n) {
        auto& v = *static_cast<std::vector<E>*>(l);
        v.clear();
        v.resize(n);
    }
    static void* At(void* l, size_t i) { return &(*static_cast<std::vector<E>*>(l))[i]; }
    static ListValueType Make() {
        return ListValueType({&detail::TypeOf<E>, &Size, &Reset, &At}, &detail::MakeValue<std::vector<E>>);
    }
};

template <DescribedRecord R>
struct ValueTraits<R> {
    static RecordValueType Make() { return RecordValueType(&detail::InfoOf<R>, &detail::MakeValue<R>); }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct ValueTraits<Ref<T>> {
    static Object* Get(const void* r) { return static_cast<const Ref<T>*>(r)->Get(); }
    static void Set(void* r, Object* o) { *static_cast<Ref<T>*>(r) = Ref<T>(dynamic_cast<T*>(o)); }
    static ReferenceValueType Make() {
        return ReferenceValueType({&detail::InfoOf<T>, &Get, &Set}, &detail::MakeValue<Ref<T>>);
    }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct ValueTraits<T*> {
    static Object* Get(const void* r) { return *static_cast<T* const*>(r); }
    static void Set(void* r, Object* o) { *static_cast<T**>(r) = dynamic_cast<T*>(o); }
    static ReferenceValueType Make() {
        return ReferenceValueType({&detail::InfoOf<T>, &Get, &Set}, &detail::MakeValue<T*>);
    }
};

/// A pointer to a record is what an event such as BoundEvent<Achievement*> carries: a listener can forward it to
/// an operation taking one, but scene data cannot name a record instance, so it is never read.
template <DescribedRecord R>
struct ValueTraits<R*> {
    static RecordPointerValueType Make() {
        return RecordPointerValueType(&detail::InfoOf<R>, &detail::MakeValue<R*>, &detail::AssignValue<R*>);
    }
};

namespace detail {
/// How an asset value type reaches a std::shared_ptr<T>.
template <class T>
struct AssetAccess {
    static const void* Get(const void* a) { return static_cast<const std::shared_ptr<T>*>(a)->get(); }
    static void Set(void* a, std::shared_ptr<void> loaded) {
        *static_cast<std::shared_ptr<T>*>(a) = std::static_pointer_cast<T>(std::move(loaded));
    }
    static AssetValueType::Access Make() { return {&InfoOf<T>, &Get, &Set, &AssignValue<std::shared_ptr<T>>}; }
};
} // namespace detail

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    static AssetValueType Make() {
        return AssetValueType(detail::AssetAccess<T>::Make(), &detail::MakeValue<std::shared_ptr<T>>);
    }
};

/// The value type of T, made on first use: one instance per C++ type.
template <class T>
const ValueType& ValueTypeOf() {
    using Traits = ValueTraits<std::remove_cv_t<T>>;
    if constexpr (requires { Traits::Type(); }) {
        return Traits::Type();
    } else {
        // The one instance lives here, in a function template every source shares, not in the traits.
        static const auto instance = Traits::Make();
        return instance;
    }
}

} // namespace Engine
