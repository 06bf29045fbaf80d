// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Perch {

/// A whole number written in decimal digits (with an optional leading minus) that lies in [min, max]; anything
/// else, out-of-range values included, is null rather than wrapped or clamped.
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t min, int64_t max);

/// A finite decimal number; null for anything else (inf, nan, trailing text, out of double's range).
std::optional<double> ParseFiniteNumber(std::string_view text);

} // namespace Perch
