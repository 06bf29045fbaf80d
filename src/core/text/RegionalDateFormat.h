// SPDX-License-Identifier: MIT
#pragma once

#include "core/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The device's regional date and time format, for values written as text and read back. This platform has one
/// region: month/day/year, then the time on a 12-hour clock with whole seconds ("12/23/2026 3:04:05 PM").
class RegionalDateFormat {
public:
    /// The general date-and-time text: short date, a space, long time; the fraction of a second is dropped.
    static std::string Format(DateTime t);
    /// Reads text written by Format; nothing when it is not in this format or names no valid date-time.
    static std::optional<DateTime> Parse(std::string_view text);
};

} // namespace Engine
