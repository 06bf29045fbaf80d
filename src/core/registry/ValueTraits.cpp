// SPDX-License-Identifier: MIT
#include "core/registry/ValueTraits.h"

#include "core/BoundEvent.h"

#include <cstdlib>

namespace Engine {

bool ParseColorText(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const std::string part(text.substr(1 + i * 2, 2));
        char* end = nullptr;
        v[i] = static_cast<unsigned>(std::strtoul(part.c_str(), &end, 16));
        if (end != part.c_str() + 2) return false;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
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
        out[i] = j[i].get<float>();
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
                e->address(dst)->ReadListeners(it.value(), c);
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
