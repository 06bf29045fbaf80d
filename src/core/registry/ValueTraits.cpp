// SPDX-License-Identifier: MIT
#include "core/registry/ValueTraits.h"

#include "core/event/BoundEvent.h"
#include "core/math/Color.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/registry/Json.h"
#include "core/registry/JsonText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Engine {

// Converts values between Json and C++ memory known only by a void pointer, and copies them. Each
// value type reads, writes and copies one kind of value; records and lists pass their parts on to
// the value types of their fields and elements, so nested data is handled by recursion. Problems
// go to the ReadContext and reading carries on with the next part, while ReadScope keeps the
// context's place in step with the nesting. The pointer handed in must address a value of exactly
// the type that the value type was made for.
bool ParseColorText(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Hex digits only: neither a sign nor a space is one ("#-1-1-1").
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts at 255, so the seven-character form gives an opaque colour.
    unsigned v[4] = {0, 0, 0, 255};
    // One round per pair of digits: (7 - 1) / 2 = 3 without alpha, (9 - 1) / 2 = 4 with it.
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int high = digit(text[1 + i * 2]);
        const int low = digit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        // "#FF8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128, then 0.
        v[i] = static_cast<unsigned>(high * 16 + low);
    }
    // Written only after every digit has passed, so a malformed text leaves out unchanged.
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

// Accepts a float too if it has no fraction: 3.0 gives 3, while 3.5 fails. On failure out keeps
// its value.
bool JsonToInteger(const Json& j, int64_t& out) {
    // Unsigned numbers also answer true to is_number_integer, so they are handled first; otherwise
    // one above the int64_t maximum would wrap to a negative value.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<int64_t>();
        return true;
    }
    if (!j.is_number_float()) return false;
    // Converting a double outside int64_t's range is undefined, so the range is checked first; 2^63 is exact.
    const double d = j.get<double>();
    // The range test is written as a negation so that NaN, which fails every comparison, is
    // refused as well. The upper bound is exclusive because 2^63 itself does not fit.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

// Lets IntValueType::Read tell a whole number that is too large, such as 1e30, from one with a
// fraction; JsonToInteger fails on both.
bool IsWholeNumber(const Json& j) {
    if (!j.is_number_float()) return j.is_number();
    const double d = j.get<double>();
    // Infinity equals its own trunc, so it has to be ruled out separately.
    return std::isfinite(d) && d == std::trunc(d);
}

std::optional<float> JsonToFloat(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    // Converting a double beyond the float range is undefined, so 1e39 is refused before the cast.
    // The negated comparison refuses NaN too. Lost precision is accepted.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(d);
}

// Reads an array of min to max numbers into out, which must have room for max. Elements beyond the
// array's length are not touched, so the caller's initial values act as defaults. A failure part
// way leaves the earlier elements written, which is why the callers here read into a temporary and
// assign only on success.
bool ReadNumbers(const Json& j, size_t min, size_t max, float* out, ReadContext& c, std::string_view what) {
    if (!j.is_array() || j.size() < min || j.size() > max) {
        c.Error(fmt::format("expected {}, got {}", what, DescribeJson(j)));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            c.Error(fmt::format("expected {}, got {} at index {}", what, DescribeJson(j[i]), i));
            return false;
        }
        const std::optional<float> v = JsonToFloat(j[i]);
        if (!v) {
            c.Error(fmt::format("number {} at index {} is out of range of a float", JsonText(j[i]), i));
            return false;
        }
        out[i] = *v;
    }
    return true;
}

// Only the keys present in j are applied; a field that j does not name keeps its value in dst. A
// bad field is reported and the remaining keys are still read.
void ReadRecordFields(const TypeInfo& type, void* dst, const Json& j, ReadContext& c, bool strict) {
    if (!j.is_object()) {
        c.Error("expected an object of " + type.name + ", got " + DescribeJson(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        if (!f) {
            // Events are looked up only when no field has the name, so a field wins over an event
            // of the same name.
            if (const EventInfo* e = type.FindEvent(it.key())) {
                ReadScope s(c, it.key());
                e->address(dst)->ReadListeners(it.value(), e->arg, c);
                continue;
            }
            // Without strict an unknown key is skipped silently. With it the error is reported
            // inside the key's scope, and the suggestion draws on both field and event names.
            if (strict) {
                ReadScope s(c, it.key());
                c.Error("unknown field \"" + it.key() + "\" of " + type.name + DidYouMean(it.key(), type.FieldNames()));
            }
            continue;
        }
        ReadScope s(c, it.key());
        f->type->Read(f->address(dst), it.value(), c);
    }
}

Json WriteRecordFields(const TypeInfo& type, const void* src, WriteContext& w) {
    Json out = Json::object();
    // The address accessors take a non-const instance, so const is cast away here.
    void* p = const_cast<void*>(src);
    for (const auto& f : type.fields) out[f.name] = f.type->Write(f.address(p), w);
    // Listeners share one flat object with the fields, the layout ReadRecordFields expects.
    // Properties and operations are not written.
    for (const auto& e : type.events) out[e.name] = e.address(p)->WriteListeners(w);
    return out;
}

// Both pointers must address instances of the described type. The context is handed down so that
// references nested in fields and listeners can be remapped to the copied tree.
void CopyRecordFields(const TypeInfo& type, void* dst, const void* src, CopyContext& c) {
    void* s = const_cast<void*>(src);
    for (const auto& f : type.fields) f.type->Copy(f.address(dst), f.address(s), c);
    for (const auto& e : type.events) e.address(dst)->CopyListeners(*e.address(s), c);
}

// ---- value types, one class per kind ----

ValueKind ErasedValueType::Kind() const { return kind_; }
std::shared_ptr<void> ErasedValueType::Make() const { return make_(); }

std::string OpaqueValueType::Name() const { return "a run-time value"; }
void OpaqueValueType::Read(void*, const Json&, ReadContext& c) const { c.Error("this value cannot be set from scene data"); }
Json OpaqueValueType::Write(const void*, WriteContext&) const { return nullptr; }
void OpaqueValueType::Copy(void* d, const void* s, CopyContext&) const {
    // Without an assign function the destination keeps its value.
    if (assign_) assign_(d, s);
}

namespace {
// Widens by the real signedness: the byte 0xFF loads as -1 when signed and as 255 when unsigned.
// Any size other than 1, 2 or 4 is read as eight bytes.
int64_t LoadInteger(const void* p, size_t bytes, bool isSigned) {
    switch (bytes) {
    case 1: return isSigned ? int64_t{*static_cast<const int8_t*>(p)} : int64_t{*static_cast<const uint8_t*>(p)};
    case 2: return isSigned ? int64_t{*static_cast<const int16_t*>(p)} : int64_t{*static_cast<const uint16_t*>(p)};
    case 4: return isSigned ? int64_t{*static_cast<const int32_t*>(p)} : int64_t{*static_cast<const uint32_t*>(p)};
    default: return *static_cast<const int64_t*>(p);
    }
}
// Separate from LoadInteger because an eight-byte unsigned value above the int64_t maximum would
// come out negative there.
uint64_t LoadUnsigned(const void* p, size_t bytes) {
    switch (bytes) {
    case 1: return *static_cast<const uint8_t*>(p);
    case 2: return *static_cast<const uint16_t*>(p);
    case 4: return *static_cast<const uint32_t*>(p);
    default: return *static_cast<const uint64_t*>(p);
    }
}
/// Stores v, which fits, in an integer of bytes bytes.
void StoreInteger(void* p, size_t bytes, int64_t v) {
    // Storing through the unsigned type of the same size keeps the two's complement bits, so
    // signedness need not be known: -1 in one byte becomes 0xFF, which LoadInteger reads back as
    // -1 when signed.
    switch (bytes) {
    case 1: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v); break;
    case 2: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v); break;
    case 4: *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v); break;
    default: *static_cast<uint64_t*>(p) = static_cast<uint64_t>(v); break;
    }
}
} // namespace

IntValueType::IntValueType(size_t bytes, bool isSigned, MakeFn make)
    : ErasedValueType(ValueKind::Int, make), bytes_(bytes), signed_(isSigned) {
    // The load and store switches treat an unlisted size as eight bytes and would run past the end
    // of a smaller value, so such a size stops the program here.
    if (bytes != 1 && bytes != 2 && bytes != 4 && bytes != 8) std::abort();
}

std::string IntValueType::Name() const { return "int"; }

void IntValueType::Read(void* d, const Json& j, ReadContext& c) const {
    int64_t v = 0;
    const unsigned bits = static_cast<unsigned>(bytes_ * 8);
    // One signed byte has 8 bits, so min is -(1 << 7) = -128 and max is 127; one unsigned byte
    // gives 0 to 255. Eight bytes take their limits from numeric_limits where the shift would
    // overflow.
    const int64_t min = signed_ ? (bytes_ == 8 ? std::numeric_limits<int64_t>::min() : -(int64_t{1} << (bits - 1))) : 0;
    // Kept unsigned to hold the largest eight-byte limit. The check below therefore casts v only
    // when it is positive: -1 cast to uint64_t would be 2^64 - 1 and be refused for a signed type.
    const uint64_t max = signed_      ? (uint64_t{1} << (bits - 1)) - 1
                         : bytes_ == 8 ? std::numeric_limits<uint64_t>::max()
                                       : (uint64_t{1} << bits) - 1;
    if (!JsonToInteger(j, v)) {
        // JsonToInteger fails for two reasons, told apart here: 1e30 is reported as out of range,
        // 2.5 as not an integer.
        c.Error(j.is_number() && IsWholeNumber(j) ? "integer " + JsonText(j) + " is out of range"
                                                  : "expected an integer, got " + DescribeJson(j));
    } else if (v < min || (v > 0 && static_cast<uint64_t>(v) > max)) {
        c.Error(fmt::format("{} is out of range {} to {}", v, min, max));
    } else {
        StoreInteger(d, bytes_, v);
    }
}

Json IntValueType::Write(const void* s, WriteContext&) const {
    // Signed and unsigned values take separate paths so that a large eight-byte unsigned value
    // stays positive in the Json.
    if (signed_) return LoadInteger(s, bytes_, true);
    return LoadUnsigned(s, bytes_);
}

void IntValueType::Copy(void* d, const void* s, CopyContext&) const { std::memcpy(d, s, bytes_); }

std::string FloatValueType::Name() const { return "float"; }

void FloatValueType::Read(void* d, const Json& j, ReadContext& c) const {
    // Whole numbers are accepted as well as fractions. Only the float branch needs a range check,
    // and each error path leaves the destination unchanged.
    if (!j.is_number()) c.Error("expected a number, got " + DescribeJson(j));
    else if (double_) *static_cast<double*>(d) = j.get<double>();
    else if (JsonToFloat(j)) *static_cast<float*>(d) = static_cast<float>(j.get<double>());
    else c.Error("number " + JsonText(j) + " is out of range of a float");
}

Json FloatValueType::Write(const void* s, WriteContext&) const {
    if (double_) return *static_cast<const double*>(s);
    return *static_cast<const float*>(s);
}

void FloatValueType::Copy(void* d, const void* s, CopyContext&) const {
    if (double_) *static_cast<double*>(d) = *static_cast<const double*>(s);
    else *static_cast<float*>(d) = *static_cast<const float*>(s);
}

std::string EnumValueType::Name() const { return "enum"; }

std::vector<std::string> EnumValueType::EnumNames() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.emplace_back(e.name);
    return out;
}

// Takes an entry's exact name, case included, or its number. Either way only a listed value is
// stored, and on an error the destination keeps its old one.
void EnumValueType::Read(void* d, const Json& j, ReadContext& c) const {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        for (const Entry& e : entries_)
            if (e.name == s) {
                StoreInteger(d, bytes_, e.value);
                return;
            }
        c.Error("unknown value \"" + s + "\"" + DidYouMean(s, EnumNames()));
    } else if (j.is_number_integer()) {
        // Only Json integers get here: 2.0 is a float and ends in the last branch, although
        // IntValueType would accept it.
        const auto n = j.get<int64_t>();
        for (const Entry& e : entries_)
            if (e.value == n) {
                StoreInteger(d, bytes_, e.value);
                return;
            }
        c.Error(fmt::format("{} is not a value of this enum", n));
    } else {
        c.Error("expected an enum name or number, got " + DescribeJson(j));
    }
}

Json EnumValueType::Write(const void* s, WriteContext&) const {
    // Loaded with the enum's own signedness so that it compares equal to the entry: a signed byte
    // 0xFF must become -1, not 255.
    const int64_t v = LoadInteger(s, bytes_, signed_);
    // If two entries share a value, the first one's name is written.
    for (const Entry& e : entries_)
        if (e.value == v) return std::string(e.name);
    // A value without an entry is written as its number.
    return v;
}

void EnumValueType::Copy(void* d, const void* s, CopyContext&) const { std::memcpy(d, s, bytes_); }

std::string ListValueType::Name() const { return "list of " + access_.element().Name(); }
const ValueType* ListValueType::Element() const { return &access_.element(); }

// Replaces the whole list instead of merging into it; anything but an array is reported and leaves
// the list as it was.
void ListValueType::Read(void* d, const Json& j, ReadContext& c) const {
    if (!j.is_array()) {
        c.Error("expected an array, got " + DescribeJson(j));
        return;
    }
    const ValueType& element = access_.element();
    // The list must have its new size before the loop takes element addresses from it.
    access_.reset(d, j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        // Puts the index into the place of any error below; a bad element does not stop the ones
        // after it.
        ReadScope s(c, i);
        element.Read(access_.at(d, i), j[i], c);
    }
}

Json ListValueType::Write(const void* s, WriteContext& w) const {
    const ValueType& element = access_.element();
    Json out = Json::array();
    void* list = const_cast<void*>(s);
    const size_t n = access_.size(s);
    // Each element is written by its own value type, so lists of records or of lists need no
    // special case.
    for (size_t i = 0; i < n; ++i) out.push_back(element.Write(access_.at(list, i), w));
    return out;
}

void ListValueType::Copy(void* d, const void* s, CopyContext& c) const {
    const ValueType& element = access_.element();
    const size_t n = access_.size(s);
    // The size is set first, so that each at(d, i) below has an element to address.
    access_.reset(d, n);
    void* source = const_cast<void*>(s);
    // Going through the element type, not a plain assignment of the list, lets references inside
    // elements be remapped by the context.
    for (size_t i = 0; i < n; ++i) element.Copy(access_.at(d, i), access_.at(source, i), c);
}

std::string RecordValueType::Name() const { return info_().name; }
const TypeInfo* RecordValueType::Target() const { return &info_(); }
// Strict, so a misspelt key in a nested record is reported and not skipped.
void RecordValueType::Read(void* d, const Json& j, ReadContext& c) const { ReadRecordFields(info_(), d, j, c, true); }
Json RecordValueType::Write(const void* s, WriteContext& w) const { return WriteRecordFields(info_(), s, w); }
void RecordValueType::Copy(void* d, const void* s, CopyContext& c) const { CopyRecordFields(info_(), d, s, c); }

std::string RecordPointerValueType::Name() const { return "pointer to " + info_().name; }
void RecordPointerValueType::Read(void*, const Json&, ReadContext& c) const {
    // Reports without touching the destination: there is no written form for such a pointer, and
    // Write gives null.
    c.Error("a " + Name() + " cannot be set from scene data; only an event that carries one can pass it");
}
Json RecordPointerValueType::Write(const void*, WriteContext&) const { return nullptr; }
// The context is not consulted, so unlike a reference this pointer is not remapped.
void RecordPointerValueType::Copy(void* d, const void* s, CopyContext&) const { assign_(d, s); }

std::string ReferenceValueType::Name() const { return "reference to " + access_.info().name; }
const TypeInfo* ReferenceValueType::Target() const { return &access_.info(); }

// Null clears the reference explicitly. If the context resolves nothing, the old reference stays
// in place.
void ReferenceValueType::Read(void* d, const Json& j, ReadContext& c) const {
    if (j.is_null()) {
        access_.set(d, nullptr);
        return;
    }
    if (Object* o = c.ResolveReference(j, &access_.info())) access_.set(d, o);
}

Json ReferenceValueType::Write(const void* s, WriteContext& w) const { return w.ReferenceTo(access_.get(s)); }
// Remap sends a target inside the copied tree to its copy; the base CopyContext returns the target
// unchanged.
void ReferenceValueType::Copy(void* d, const void* s, CopyContext& c) const { access_.set(d, c.Remap(access_.get(s))); }

std::string AssetValueType::Name() const { return "asset " + access_.info().name; }
const TypeInfo* AssetValueType::Target() const { return &access_.info(); }

void AssetValueType::Read(void* d, const Json& j, ReadContext& c) const {
    if (j.is_null()) {
        access_.set(d, nullptr);
        return;
    }
    // A null result means that the context has already reported the problem, so nothing is added
    // here and the old asset is kept.
    if (auto p = c.LoadAsset(j, access_.info())) access_.set(d, std::move(p));
}

Json AssetValueType::Write(const void* s, WriteContext& w) const { return w.AssetReference(access_.get(s), access_.info()); }
// Assets are not part of the copied tree, so no remapping takes place.
void AssetValueType::Copy(void* d, const void* s, CopyContext&) const { access_.assign(d, s); }

std::string EventValueType::Name() const {
    const ValueType* arg = arg_();
    return arg ? "event of " + arg->Name() : "event";
}
// base_ turns the address of the concrete event into its BoundEventBase, which does the work. The
// argument type goes along so that listeners can be matched to it; it is null for an event without
// an argument.
void EventValueType::Read(void* d, const Json& j, ReadContext& c) const { base_(d)->ReadListeners(j, arg_(), c); }
Json EventValueType::Write(const void* s, WriteContext& w) const { return base_(const_cast<void*>(s))->WriteListeners(w); }
void EventValueType::Copy(void* d, const void* s, CopyContext& c) const {
    base_(d)->CopyListeners(*base_(const_cast<void*>(s)), c);
}

namespace {
/// A value of one fixed C++ type with its own reading and writing.
template <class T>
class FixedValueType final : public ErasedValueType {
public:
    using ReadFn = void (*)(T& d, const Json& j, ReadContext& c);
    using WriteFn = Json (*)(const T& v);
    // read and write are plain function pointers, so the lambdas passed in below must not capture
    // anything.
    FixedValueType(ValueKind kind, std::string name, ReadFn read, WriteFn write)
        : ErasedValueType(kind, &detail::MakeValue<T>), name_(std::move(name)), read_(read), write_(write) {}
    std::string Name() const override { return name_; }
    void Read(void* d, const Json& j, ReadContext& c) const override { read_(*static_cast<T*>(d), j, c); }
    Json Write(const void* s, WriteContext&) const override { return write_(*static_cast<const T*>(s)); }
    void Copy(void* d, const void* s, CopyContext&) const override { *static_cast<T*>(d) = *static_cast<const T*>(s); }

private:
    std::string name_;
    ReadFn read_;
    WriteFn write_;
};
} // namespace

// The static is built on the first call and the same object is returned from then on. That matters
// because TypeInfo::FindOperation compares value types by address. The accessors below follow the
// same pattern.
const ValueType& BoolValueType() {
    static const FixedValueType<bool> type(
        ValueKind::Bool, "bool",
        [](bool& d, const Json& j, ReadContext& c) {
            // No conversion: 0, 1 and "true" are errors and leave d unchanged.
            if (j.is_boolean()) d = j.get<bool>();
            else c.Error("expected a bool, got " + DescribeJson(j));
        },
        [](const bool& v) -> Json { return v; });
    return type;
}

const ValueType& StringValueType() {
    static const FixedValueType<std::string> type(
        ValueKind::String, "string",
        [](std::string& d, const Json& j, ReadContext& c) {
            if (j.is_string()) d = j.get_ref<const std::string&>();
            else c.Error("expected a string, got " + DescribeJson(j));
        },
        [](const std::string& v) -> Json { return v; });
    return type;
}

const ValueType& Vector2ValueType() {
    static const FixedValueType<Vector2> type(
        ValueKind::Vector2, "Vector2",
        [](Vector2& d, const Json& j, ReadContext& c) {
            float v[2] = {0, 0};
            // Exactly two numbers are needed; d is assigned only when both were read.
            if (ReadNumbers(j, 2, 2, v, c, "[x, y]")) d = {v[0], v[1]};
        },
        [](const Vector2& v) { return Json::array({v.x, v.y}); });
    return type;
}

const ValueType& Vector3ValueType() {
    static const FixedValueType<Vector3> type(
        ValueKind::Vector3, "Vector3",
        [](Vector3& d, const Json& j, ReadContext& c) {
            // The zeros serve as defaults: [4, 5] fills the first two and gives (4, 5, 0).
            float v[3] = {0, 0, 0};
            if (ReadNumbers(j, 2, 3, v, c, "[x, y] or [x, y, z]")) d = {v[0], v[1], v[2]};
        },
        [](const Vector3& v) { return Json::array({v.x, v.y, v.z}); });
    return type;
}

const ValueType& ColorValueType() {
    static const FixedValueType<Color> type(
        ValueKind::Color, "Color",
        [](Color& d, const Json& j, ReadContext& c) {
            if (j.is_string()) {
                // ParseColorText writes d only on success, so it can be passed directly without a
                // temporary.
                if (!ParseColorText(j.get_ref<const std::string&>(), d)) c.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
                return;
            }
            // Alpha defaults to 1, so [1, 0, 0] is opaque red. Components in the array form are
            // not limited to 0 to 1.
            float v[4] = {0, 0, 0, 1};
            if (ReadNumbers(j, 3, 4, v, c, "[r, g, b, a] or \"#RRGGBB\"")) d = {v[0], v[1], v[2], v[3]};
        },
        [](const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); });
    return type;
}

const ValueType& RotationValueType() {
    static const FixedValueType<Quaternion> type(
        ValueKind::Rotation, "rotation",
        [](Quaternion& d, const Json& j, ReadContext& c) {
            // A single number is the short form for a turn about z: 90 means the same as [0, 0,
            // 90].
            if (j.is_number()) {
                if (auto z = JsonToFloat(j)) d = Quaternion::Euler(0, 0, *z);
                else c.Error("number " + JsonText(j) + " is out of range of a float");
                return;
            }
            float v[3] = {0, 0, 0};
            // No partial form here: an array must give all three angles.
            if (ReadNumbers(j, 3, 3, v, c, "degrees about z or [x, y, z]")) d = Quaternion::Euler(v[0], v[1], v[2]);
        },
        [](const Quaternion& q) {
            // Written as three angles even if it was read from a single number; Read accepts this
            // form too.
            Vector3 e = q.EulerAngles();
            return Json::array({e.x, e.y, e.z});
        });
    return type;
}

} // namespace Engine
