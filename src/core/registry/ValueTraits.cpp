// SPDX-License-Identifier: MIT
#include "core/registry/ValueTraits.h"

#include "core/BoundEvent.h"
#include "core/registry/JsonText.h"

#include <cmath>
#include <limits>

namespace Engine {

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
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int high = digit(text[1 + i * 2]);
        const int low = digit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        v[i] = static_cast<unsigned>(high * 16 + low);
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

bool JsonToInteger(const Json& j, int64_t& out) {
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
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

bool IsWholeNumber(const Json& j) {
    if (!j.is_number_float()) return j.is_number();
    const double d = j.get<double>();
    return std::isfinite(d) && d == std::trunc(d);
}

std::optional<float> JsonToFloat(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(d);
}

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

void ReadRecordFields(const TypeInfo& type, void* dst, const Json& j, ReadContext& c, bool strict) {
    if (!j.is_object()) {
        c.Error("expected an object of " + type.name + ", got " + DescribeJson(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        if (!f) {
            if (const EventInfo* e = type.FindEvent(it.key())) {
                ReadScope s(c, it.key());
                e->address(dst)->ReadListeners(it.value(), e->arg, c);
                continue;
            }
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
    void* p = const_cast<void*>(src);
    for (const auto& f : type.fields) out[f.name] = f.type->Write(f.address(p), w);
    for (const auto& e : type.events) out[e.name] = e.address(p)->WriteListeners(w);
    return out;
}

void CopyRecordFields(const TypeInfo& type, void* dst, const void* src, CopyContext& c) {
    void* s = const_cast<void*>(src);
    for (const auto& f : type.fields) f.type->Copy(f.address(dst), f.address(s), c);
    for (const auto& e : type.events) e.address(dst)->CopyListeners(*e.address(s), c);
}

} // namespace Engine
