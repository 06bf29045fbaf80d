// SPDX-License-Identifier: MIT
#include "core/text/RegionalDateFormat.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

// Writes and reads dates as month/day/year with a twelve-hour clock, such as "3/7/2024 2:05:09
// PM". Parse takes the text apart from left to right through Read, then checks ranges, and answers
// nothing when either step fails.
std::string RegionalDateFormat::Format(DateTime t) {
    const int hour = t.Hour();
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.Month(), t.Day(), t.Year(), twelve, t.Minute(), t.Second(),
                       hour < 12 ? "AM" : "PM");
}

namespace {
// Reads a number of 1 to maxDigits digits followed by the separator (none at the end).
bool Read(std::string_view& s, int maxDigits, char separator, int& out) {
    // Stops at maxDigits, so a longer number fails at its separator: year "12024" reads 1202 and
    // then meets "4".
    size_t n = 0;
    while (n < s.size() && n < static_cast<size_t>(maxDigits) && s[n] >= '0' && s[n] <= '9') ++n;
    if (n == 0) return false;
    std::from_chars(s.data(), s.data() + n, out);
    s.remove_prefix(n);
    if (separator == '\0') return true;
    if (s.empty() || s.front() != separator) return false;
    s.remove_prefix(1);
    return true;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}
} // namespace

std::optional<DateTime> RegionalDateFormat::Parse(std::string_view s) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!Read(s, 2, '/', month) || !Read(s, 2, '/', day) || !Read(s, 4, ' ', year) || !Read(s, 2, ':', hour) ||
        !Read(s, 2, ':', minute) || !Read(s, 2, ' ', second))
        return std::nullopt;
    if (s != "AM" && s != "PM") return std::nullopt;
    // Month is checked before DaysIn, which uses it as an array index.
    if (month < 1 || month > 12 || year < 1 || day < 1 || day > DaysIn(year, month) || hour < 1 || hour > 12 ||
        minute > 59 || second > 59)
        return std::nullopt;
    // Twelve counts as zero: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
    hour = hour % 12 + (s == "PM" ? 12 : 0);
    return DateTime::FromParts(year, month, day, hour, minute, second);
}

} // namespace Engine
