// SPDX-License-Identifier: MIT
#include "core/text/CompositeFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cstdint>

namespace Engine {

namespace {

// A width or precision from scene data is an allocation size: one above the cap, or one taken from an argument
// ("{0:{1}}"), makes the format malformed. Digit runs in a field's format are read conservatively: a fill digit beside
// a width only makes the number larger.
bool SpecsWithinCaps(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') continue;
        if (i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t colon = format.find_first_of(":}", i + 1);
        if (colon == std::string_view::npos) return true; // malformed: fmt refuses it
        if (format[colon] == '}') {
            i = colon;
            continue;
        }
        std::size_t j = colon + 1;
        std::uint64_t run = 0;
        for (; j < format.size() && format[j] != '}'; ++j) {
            if (format[j] == '{') return false;
            if (format[j] >= '0' && format[j] <= '9') {
                run = run * 10 + static_cast<std::uint64_t>(format[j] - '0');
                if (run > CompositeFormat::kMaxWidth) return false;
            } else {
                run = 0;
            }
        }
        i = j;
    }
    return true;
}

std::string Capped(std::string text) {
    if (text.size() > CompositeFormat::kMaxLength) text.resize(CompositeFormat::kMaxLength);
    return text;
}

template <class V>
std::string Fill(std::string_view format, std::initializer_list<V> args) {
    // A format longer than any result may be is shown as it is: formatting it could only be cut.
    if (format.size() > CompositeFormat::kMaxLength || !SpecsWithinCaps(format)) return Capped(std::string(format));
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const V& a : args) store.push_back(a);
    try {
        return Capped(fmt::vformat(format, store));
    } catch (const fmt::format_error&) {
        return Capped(std::string(format));
    }
}
} // namespace

std::string CompositeFormat::Apply(std::string_view format, std::initializer_list<int> args) { return Fill(format, args); }

std::string CompositeFormat::Apply(std::string_view format, std::initializer_list<std::string_view> args) {
    return Fill(format, args);
}

} // namespace Engine
