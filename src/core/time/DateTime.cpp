// SPDX-License-Identifier: MIT
#include "core/time/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Engine {

namespace {
// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Counts years from 1 March, so January and February belong to the year before and a leap day
    // falls at the very end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0, and 1 January (month 10 from March) gives (153
    // * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts the origin from 0000-03-01 to 1970-01-01, which itself comes to 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int y;
    unsigned m, d;
};

// The inverse of DaysFromCivil, undoing the same shift and 400-year eras of 146097 days.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    // Division truncates towards zero, so negative days are biased first to land in the era below.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing, so the last day of a leap year doesn't spill into
    // the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + static_cast<int>(era) * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Rounds down where plain division rounds towards zero: -1 ms is day -1 (1969-12-31), not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
} // namespace

// Checks nothing: an hour of 24 simply carries into the next day, but the month must be 1 to 12.
// Seconds round to the nearest millisecond.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, double second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const int64_t ms = ((days * 24 + hour) * 60 + minute) * 60000 + static_cast<int64_t>(second * 1000.0 + 0.5);
    return {ms};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // sscanf needs a terminated string, which a string_view doesn't promise.
    const std::string s(text);
    const int length = static_cast<int>(s.size());
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, used = -1;
    double sec = 0;
    char sep = 0;
    // Each form must use the whole text: "2026-01-01T10:00:00junk" is no date-time.
    const bool whole = (std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%lf%n", &y, &mo, &d, &sep, &h, &mi, &sec, &used) == 7 &&
                        used == length) ||
                       (used = -1, sec = 0,
                        std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &used) == 6 &&
                            used == length) ||
                       (used = -1, sep = 'T', h = mi = 0,
                        std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) == 3 && used == length);
    if (!whole || (sep != 'T' && sep != ' ')) return std::nullopt;
    // Checked as a range, so a NaN second fails too.
    if (mo < 1 || mo > 12 || h < 0 || h > 23 || mi < 0 || mi > 59 || !(sec >= 0 && sec < 61)) return std::nullopt;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d < 1 || d > kDays[mo - 1] + (mo == 2 && leap)) return std::nullopt;
    // A second of 60 passes the checks and carries over: 23:59:60 becomes midnight of the next
    // day.
    return FromParts(y, mo, d, h, mi, sec);
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}.{:03d}", Year(), Month(), Day(), Hour(), Minute(),
                       Second(), static_cast<int>(milliseconds - FloorDiv(milliseconds, 1000) * 1000));
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(milliseconds, 86400000)).y; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(FloorDiv(milliseconds, 86400000)).m); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(FloorDiv(milliseconds, 86400000)).d); }
// The second % 24 lifts negative remainders into 0 to 23: hour -1 reads as 23.
int DateTime::Hour() const { return static_cast<int>(FloorDiv(milliseconds, 3600000) % 24 + 24) % 24; }
int DateTime::Minute() const { return static_cast<int>(FloorDiv(milliseconds, 60000) % 60 + 60) % 60; }
int DateTime::Second() const { return static_cast<int>(FloorDiv(milliseconds, 1000) % 60 + 60) % 60; }

DateTime SystemDateTimeClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec + ms / 1000.0);
}

} // namespace Engine
