// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"
#include "core/registry/ValueContexts.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class TypeInfo;

enum class ValueKind { Bool, Int, Float, String, Enum, Vector2, Vector3, Color, Rotation, List, Record, Reference, Asset, Event,
                       Opaque };

/// How one C++ value type is read from scene data, written out, copied and default-made, behind one interface.
/// One instance per C++ type, made on first use (ValueTypeOf<T>()).
class ValueType {
public:
    virtual ~ValueType() = default;
    /// A name for messages: "int", "string", "list of float", a record or enum type name.
    virtual std::string Name() const = 0;
    virtual ValueKind Kind() const = 0;
    /// Reads j into *dst, reporting each problem on ctx; dst keeps its value where reading fails.
    virtual void Read(void* dst, const Json& j, ReadContext& ctx) const = 0;
    virtual Json Write(const void* src, WriteContext& ctx) const = 0;
    virtual void Copy(void* dst, const void* src, CopyContext& ctx) const = 0;
    /// A default-constructed value, owned by the pointer (fixed listener arguments live in these).
    virtual std::shared_ptr<void> Make() const = 0;
    /// For references and assets: the type referred to; for records: the record's type; else null.
    virtual const TypeInfo* Target() const { return nullptr; }
    /// For lists: the element type; else null.
    virtual const ValueType* Element() const { return nullptr; }
    /// For enums: the names in declared order.
    virtual std::vector<std::string> EnumNames() const { return {}; }
};

/// Enum names for scene data: specialise with `static constexpr std::pair<std::string_view, E> entries[]`.
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

/// The closest candidate to name by edit distance, or empty when none is close enough to suggest.
std::string ClosestName(std::string_view name, const std::vector<std::string>& candidates);

/// Formats a "did you mean" suffix: `, did you mean "X"?` or empty.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

/// A JSON value for messages: its kind and, for scalars, the value itself ("the string \"3\"", "the number 1.5",
/// "an array").
std::string DescribeJson(const Json& j);

} // namespace Engine
