// SPDX-License-Identifier: MIT
#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "core/math/Color.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/registry/Json.h"
#include "core/registry/TypeInfo.h"
#include "core/registry/ValueType.h"
#include "core/registry/JsonText.h"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Component;

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
concept DescribedRecord = Described<T> && !std::is_base_of_v<Object, T>;

template <class T>
concept NamedEnum = std::is_enum_v<T> && EnumNames<T>::defined;

bool ParseColorText(std::string_view text, Color& out);
/// A JSON integer, or a float with no fraction, that fits int64_t; false for anything else.
bool JsonToInteger(const Json& j, int64_t& out);
/// Whether j is a number with no fractional part (of any size).
bool IsWholeNumber(const Json& j);
/// A JSON number as a float; nothing when it is not a number or lies beyond the float range.
std::optional<float> JsonToFloat(const Json& j);

/// How values of T are read, written and copied; the fallback is a value scene data cannot set.
template <class T, class = void>
struct ValueTraits {
    static constexpr ValueKind kind = ValueKind::Opaque;
    static std::string Name() { return "a run-time value"; }
    static void Read(T&, const Json&, ReadContext& c) { c.Error("this value cannot be set from scene data"); }
    static Json Write(const T&, WriteContext&) { return nullptr; }
    static void Copy(T& d, const T& s, CopyContext&) {
        if constexpr (std::is_copy_assignable_v<T>) d = s;
    }
};

template <class T>
const ValueType& ValueTypeOf();

template <class... Args>
class BoundEvent;

/// The type a bound event passes its listeners, null for none.
template <class... Args>
const ValueType* EventArgType(const BoundEvent<Args...>*) {
    if constexpr (sizeof...(Args) == 0) return nullptr;
    else return &ValueTypeOf<std::remove_cvref_t<Args>...>();
}

/// Every bound event is a value of the registry: records and lists may hold events, and scene data, copies and
/// dumps reach their listeners wherever they are.
template <class... Args>
struct ValueTraits<BoundEvent<Args...>> {
    static constexpr ValueKind kind = ValueKind::Event;
    static std::string Name() {
        if constexpr (sizeof...(Args) == 0) return "event";
        else return "event of " + ValueTypeOf<std::remove_cvref_t<Args>...>().Name();
    }
    static void Read(BoundEvent<Args...>& d, const Json& j, ReadContext& c) {
        d.ReadListeners(j, EventArgType(&d), c);
    }
    static Json Write(const BoundEvent<Args...>& v, WriteContext& w) { return v.WriteListeners(w); }
    static void Copy(BoundEvent<Args...>& d, const BoundEvent<Args...>& s, CopyContext& c) { d.CopyListeners(s, c); }
};

template <>
struct ValueTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static std::string Name() { return "bool"; }
    static void Read(bool& d, const Json& j, ReadContext& c) {
        if (j.is_boolean()) d = j.get<bool>();
        else c.Error("expected a bool, got " + DescribeJson(j));
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
    static void Copy(bool& d, const bool& s, CopyContext&) { d = s; }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr ValueKind kind = ValueKind::Int;
    static std::string Name() { return "int"; }
    static void Read(T& d, const Json& j, ReadContext& c) {
        int64_t v = 0;
        if (!JsonToInteger(j, v)) {
            c.Error(j.is_number() && IsWholeNumber(j) ? "integer " + JsonText(j) + " is out of range"
                                                      : "expected an integer, got " + DescribeJson(j));
        } else if (!std::in_range<T>(v)) {
            c.Error(fmt::format("{} is out of range {} to {}", v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            d = static_cast<T>(v);
        }
    }
    static Json Write(const T& v, WriteContext&) { return v; }
    static void Copy(T& d, const T& s, CopyContext&) { d = s; }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr ValueKind kind = ValueKind::Float;
    static std::string Name() { return "float"; }
    static void Read(T& d, const Json& j, ReadContext& c) {
        if (!j.is_number()) c.Error("expected a number, got " + DescribeJson(j));
        else if (!std::is_same_v<T, float> || JsonToFloat(j)) d = static_cast<T>(j.get<double>());
        else c.Error("number " + JsonText(j) + " is out of range of a float");
    }
    static Json Write(const T& v, WriteContext&) { return v; }
    static void Copy(T& d, const T& s, CopyContext&) { d = s; }
};

template <>
struct ValueTraits<std::string> {
    static constexpr ValueKind kind = ValueKind::String;
    static std::string Name() { return "string"; }
    static void Read(std::string& d, const Json& j, ReadContext& c) {
        if (j.is_string()) d = j.get_ref<const std::string&>();
        else c.Error("expected a string, got " + DescribeJson(j));
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
    static void Copy(std::string& d, const std::string& s, CopyContext&) { d = s; }
};

template <NamedEnum E>
struct ValueTraits<E> {
    static constexpr ValueKind kind = ValueKind::Enum;
    static std::string Name() { return "enum"; }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& [n, v] : EnumNames<E>::entries) out.emplace_back(n);
        return out;
    }
    static void Read(E& d, const Json& j, ReadContext& c) {
        if (j.is_string()) {
            const auto s = j.get<std::string>();
            for (const auto& [n, v] : EnumNames<E>::entries)
                if (n == s) {
                    d = v;
                    return;
                }
            c.Error("unknown value \"" + s + "\"" + DidYouMean(s, Names()));
        } else if (j.is_number_integer()) {
            const auto n = j.get<int64_t>();
            for (const auto& [name, v] : EnumNames<E>::entries)
                if (static_cast<int64_t>(v) == n) {
                    d = v;
                    return;
                }
            c.Error(fmt::format("{} is not a value of this enum", n));
        } else {
            c.Error("expected an enum name or number, got " + DescribeJson(j));
        }
    }
    static Json Write(const E& v, WriteContext&) {
        for (const auto& [n, e] : EnumNames<E>::entries)
            if (e == v) return std::string(n);
        return static_cast<int64_t>(v);
    }
    static void Copy(E& d, const E& s, CopyContext&) { d = s; }
};

/// Reads a fixed-size array of numbers of between min and max entries into out; false after reporting.
bool ReadNumbers(const Json& j, size_t min, size_t max, float* out, ReadContext& c, std::string_view what);

template <>
struct ValueTraits<Vector2> {
    static constexpr ValueKind kind = ValueKind::Vector2;
    static std::string Name() { return "Vector2"; }
    static void Read(Vector2& d, const Json& j, ReadContext& c) {
        float v[2] = {0, 0};
        if (ReadNumbers(j, 2, 2, v, c, "[x, y]")) d = {v[0], v[1]};
    }
    static Json Write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
    static void Copy(Vector2& d, const Vector2& s, CopyContext&) { d = s; }
};

template <>
struct ValueTraits<Vector3> {
    static constexpr ValueKind kind = ValueKind::Vector3;
    static std::string Name() { return "Vector3"; }
    static void Read(Vector3& d, const Json& j, ReadContext& c) {
        float v[3] = {0, 0, 0};
        if (ReadNumbers(j, 2, 3, v, c, "[x, y] or [x, y, z]")) d = {v[0], v[1], v[2]};
    }
    static Json Write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
    static void Copy(Vector3& d, const Vector3& s, CopyContext&) { d = s; }
};

template <>
struct ValueTraits<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    static std::string Name() { return "Color"; }
    static void Read(Color& d, const Json& j, ReadContext& c) {
        if (j.is_string()) {
            if (!ParseColorText(j.get_ref<const std::string&>(), d)) c.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        float v[4] = {0, 0, 0, 1};
        if (ReadNumbers(j, 3, 4, v, c, "[r, g, b, a] or \"#RRGGBB\"")) d = {v[0], v[1], v[2], v[3]};
    }
    static Json Write(const Color& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void Copy(Color& d, const Color& s, CopyContext&) { d = s; }
};

template <>
struct ValueTraits<Quaternion> {
    static constexpr ValueKind kind = ValueKind::Rotation;
    static std::string Name() { return "rotation"; }
    static void Read(Quaternion& d, const Json& j, ReadContext& c) {
        if (j.is_number()) {
            if (auto z = JsonToFloat(j)) d = Quaternion::Euler(0, 0, *z);
            else c.Error("number " + JsonText(j) + " is out of range of a float");
            return;
        }
        float v[3] = {0, 0, 0};
        if (ReadNumbers(j, 3, 3, v, c, "degrees about z or [x, y, z]")) d = Quaternion::Euler(v[0], v[1], v[2]);
    }
    static Json Write(const Quaternion& q, WriteContext&) {
        Vector3 e = q.EulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
    static void Copy(Quaternion& d, const Quaternion& s, CopyContext&) { d = s; }
};

template <class E>
struct ValueTraits<std::vector<E>> {
    static constexpr ValueKind kind = ValueKind::List;
    static std::string Name() { return "list of " + ValueTypeOf<E>().Name(); }
    static void Read(std::vector<E>& d, const Json& j, ReadContext& c) {
        if (!j.is_array()) {
            c.Error("expected an array, got " + DescribeJson(j));
            return;
        }
        d.clear();
        d.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadScope s(c, i);
            ValueTypeOf<E>().Read(&d[i], j[i], c);
        }
    }
    static Json Write(const std::vector<E>& v, WriteContext& w) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(ValueTypeOf<E>().Write(&e, w));
        return out;
    }
    static void Copy(std::vector<E>& d, const std::vector<E>& s, CopyContext& c) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) ValueTypeOf<E>().Copy(&d[i], &s[i], c);
    }
};

/// Reads the described fields of a record from a JSON object; unknown keys are an error where the context is strict.
void ReadRecordFields(const TypeInfo& type, void* dst, const Json& j, ReadContext& c, bool strict);
Json WriteRecordFields(const TypeInfo& type, const void* src, WriteContext& w);
void CopyRecordFields(const TypeInfo& type, void* dst, const void* src, CopyContext& c);

template <DescribedRecord R>
struct ValueTraits<R> {
    static constexpr ValueKind kind = ValueKind::Record;
    static std::string Name() { return TypeInfoFor<R>().name; }
    static void Read(R& d, const Json& j, ReadContext& c) { ReadRecordFields(TypeInfoFor<R>(), &d, j, c, true); }
    static Json Write(const R& v, WriteContext& w) { return WriteRecordFields(TypeInfoFor<R>(), &v, w); }
    static void Copy(R& d, const R& s, CopyContext& c) { CopyRecordFields(TypeInfoFor<R>(), &d, &s, c); }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct ValueTraits<Ref<T>> {
    static constexpr ValueKind kind = ValueKind::Reference;
    static std::string Name() { return "reference to " + TypeInfoFor<T>().name; }
    static void Read(Ref<T>& d, const Json& j, ReadContext& c) {
        if (j.is_null()) {
            d = nullptr;
            return;
        }
        if (Object* o = c.ResolveReference(j, &TypeInfoFor<T>())) d = Ref<T>(dynamic_cast<T*>(o));
    }
    static Json Write(const Ref<T>& v, WriteContext& w) { return w.ReferenceTo(v.Get()); }
    static void Copy(Ref<T>& d, const Ref<T>& s, CopyContext& c) { d = Ref<T>(dynamic_cast<T*>(c.Remap(s.Get()))); }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct ValueTraits<T*> {
    static constexpr ValueKind kind = ValueKind::Reference;
    static std::string Name() { return "reference to " + TypeInfoFor<T>().name; }
    static void Read(T*& d, const Json& j, ReadContext& c) {
        if (j.is_null()) {
            d = nullptr;
            return;
        }
        if (Object* o = c.ResolveReference(j, &TypeInfoFor<T>())) d = dynamic_cast<T*>(o);
    }
    static Json Write(T* const& v, WriteContext& w) { return w.ReferenceTo(v); }
    static void Copy(T*& d, T* const& s, CopyContext& c) { d = dynamic_cast<T*>(c.Remap(s)); }
};

/// A pointer to a record is what an event such as BoundEvent<Achievement*> carries: a listener can forward it to
/// an operation taking one, but scene data cannot name a record instance, so it is never read.
template <DescribedRecord R>
struct ValueTraits<R*> {
    static constexpr ValueKind kind = ValueKind::Opaque;
    static std::string Name() { return "pointer to " + TypeInfoFor<R>().name; }
    static void Read(R*&, const Json&, ReadContext& c) {
        c.Error("a " + Name() + " cannot be set from scene data; only an event that carries one can pass it");
    }
    static Json Write(R* const&, WriteContext&) { return nullptr; }
    static void Copy(R*& d, R* const& s, CopyContext&) { d = s; }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    static constexpr ValueKind kind = ValueKind::Asset;
    static std::string Name() { return "asset " + TypeInfoFor<T>().name; }
    static void Read(std::shared_ptr<T>& d, const Json& j, ReadContext& c) {
        if (j.is_null()) {
            d.reset();
            return;
        }
        if (auto p = c.LoadAsset(j, TypeInfoFor<T>())) d = std::static_pointer_cast<T>(p);
    }
    static Json Write(const std::shared_ptr<T>& v, WriteContext& w) { return w.AssetReference(v.get(), TypeInfoFor<T>()); }
    static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, CopyContext&) { d = s; }
};

template <class T>
class ValueTypeImpl final : public ValueType {
public:
    using Traits = ValueTraits<T>;
    std::string Name() const override { return Traits::Name(); }
    ValueKind Kind() const override { return Traits::kind; }
    void Read(void* dst, const Json& j, ReadContext& ctx) const override { Traits::Read(*static_cast<T*>(dst), j, ctx); }
    Json Write(const void* src, WriteContext& ctx) const override { return Traits::Write(*static_cast<const T*>(src), ctx); }
    void Copy(void* dst, const void* src, CopyContext& ctx) const override {
        Traits::Copy(*static_cast<T*>(dst), *static_cast<const T*>(src), ctx);
    }
    std::shared_ptr<void> Make() const override {
        if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
        else return nullptr;
    }
    const TypeInfo* Target() const override;
    const ValueType* Element() const override;
    std::vector<std::string> EnumNames() const override {
        if constexpr (NamedEnum<T>) return Traits::Names();
        else return {};
    }
};

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueTypeImpl<std::remove_cv_t<T>> instance;
    return instance;
}

namespace detail {
template <class T>
struct TargetOf {
    static const TypeInfo* Get() {
        if constexpr (DescribedRecord<T>) return &TypeInfoFor<T>();
        else return nullptr;
    }
};
template <class T>
struct TargetOf<Ref<T>> {
    static const TypeInfo* Get() { return &TypeInfoFor<T>(); }
};
template <class T>
struct TargetOf<T*> {
    static const TypeInfo* Get() {
        if constexpr (std::is_base_of_v<Object, T>) return &TypeInfoFor<T>();
        else return nullptr;
    }
};
template <class T>
struct TargetOf<std::shared_ptr<T>> {
    static const TypeInfo* Get() { return &TypeInfoFor<T>(); }
};
template <class T>
struct ElementOf {
    static const ValueType* Get() { return nullptr; }
};
template <class E>
struct ElementOf<std::vector<E>> {
    static const ValueType* Get() { return &ValueTypeOf<E>(); }
};
} // namespace detail

template <class T>
const TypeInfo* ValueTypeImpl<T>::Target() const {
    return detail::TargetOf<T>::Get();
}

template <class T>
const ValueType* ValueTypeImpl<T>::Element() const {
    return detail::ElementOf<T>::Get();
}

} // namespace Engine
