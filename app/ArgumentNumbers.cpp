// SPDX-License-Identifier: MIT
#include "ArgumentNumbers.h"

#include "core/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Perch {

// Turns text into numbers, answering null instead of a value that breaks the limits.
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t min, int64_t max) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" converts to 12 without an
    // error; only the end check rejects it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> ParseFiniteNumber(std::string_view text) {
    double value = 0;
    if (!Engine::ParseFloatingPoint(text, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace Perch
