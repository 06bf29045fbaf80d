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
// The first width or precision above the cap (or -1 for one taken from an argument); 0 when there is none.
std::int64_t FirstOverCap(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') continue;
        if (i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t colon = format.find_first_of(":}", i + 1);
        if (colon == std::string_view::npos) return 0; // malformed: fmt refuses it
        if (format[colon] == '}') {
            i = colon;
            continue;
        }
        std::size_t j = colon + 1;
        std::uint64_t run = 0;
        for (; j < format.size() && format[j] != '}'; ++j) {
            if (format[j] == '{') return -1;
            if (format[j] >= '0' && format[j] <= '9') {
                run = run * 10 + static_cast<std::uint64_t>(format[j] - '0');
                if (run > CompositeFormat::kMaxWidth) {
                    // The whole run, for the message; digits past 18 add nothing to it.
                    for (++j; j < format.size() && format[j] >= '0' && format[j] <= '9' && run < 100000000000000000ull; ++j)
                        run = run * 10 + static_cast<std::uint64_t>(format[j] - '0');
                    return static_cast<std::int64_t>(run);
                }
            } else {
                run = 0;
            }
        }
        i = j;
    }
    return 0;
}

bool SpecsWithinCaps(std::string_view format) { return FirstOverCap(format) == 0; }

std::string Capped(std::string text) {
    if (text.size() > CompositeFormat::kMaxLength) text.resize(CompositeFormat::kMaxLength);
    return text;
}

template <class V>
std::optional<std::string> TryFill(std::string_view format, std::initializer_list<V> args) {
    // A format longer than any result may be is refused: formatting it could only be cut.
    if (format.size() > CompositeFormat::kMaxLength || !SpecsWithinCaps(format)) return std::nullopt;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const V& a : args) store.push_back(a);
    try {
        return Capped(fmt::vformat(format, store));
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

template <class V>
std::string Fill(std::string_view format, std::initializer_list<V> args) {
    std::optional<std::string> filled = TryFill(format, args);
    return filled ? std::move(*filled) : Capped(std::string(format));
}
} // namespace

std::string CompositeFormat::Apply(std::string_view format, std::initializer_list<int> args) { return Fill(format, args); }

std::string CompositeFormat::Apply(std::string_view format, std::initializer_list<std::string_view> args) {
    return Fill(format, args);
}

std::optional<std::string> CompositeFormat::TryApply(std::string_view format, std::initializer_list<int> args) {
    return TryFill(format, args);
}

bool CompositeFormat::CheckWidths(std::string_view format, const std::string& pointer,
                                  std::vector<ContentProblem>& faults) {
    const std::int64_t over = FirstOverCap(format);
    if (over == 0) return true;
    faults.push_back({"", pointer,
                      over < 0 ? std::string("takes a width from an argument; widths in content are written as numbers")
                               : fmt::format("asks for a width of {}; the format width limit is {}", over,
                                             CompositeFormat::kMaxWidth)});
    return false;
}

} // namespace Engine
