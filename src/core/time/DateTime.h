// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A local date and time, in milliseconds since 1970-01-01 00:00 of the local calendar (no time zone kept).
struct DateTime {
    int64_t milliseconds = 0;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    /// Parses "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS[.fff]" (a space may replace the T).
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS.fff".
    std::string ToIso() const;

    DateTime AddSeconds(double s) const { return {milliseconds + static_cast<int64_t>(s * 1000.0)}; }
    double SecondsSince(DateTime earlier) const { return (milliseconds - earlier.milliseconds) / 1000.0; }
    auto operator<=>(const DateTime&) const = default;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
};

/// The source of the local date-time.
class DateTimeClock {
public:
    virtual ~DateTimeClock() = default;
    virtual DateTime Now() const = 0;
    /// Called by the frame loop with each frame's real time; the system clock ignores it.
    virtual void Advance(double realSeconds) {}
};

/// The machine's local time.
class SystemDateTimeClock : public DateTimeClock {
public:
    DateTime Now() const override;
};

/// A date-time that starts at a given instant and moves only with the frames' real time; tests set it.
class ManualDateTimeClock : public DateTimeClock {
public:
    explicit ManualDateTimeClock(DateTime start) : base_(start) {}
    DateTime Now() const override { return base_.AddSeconds(elapsed_); }
    void Advance(double realSeconds) override { elapsed_ += realSeconds; }
    void Set(DateTime t) {
        base_ = t;
        elapsed_ = 0;
    }

private:
    DateTime base_;
    double elapsed_ = 0;
};

} // namespace Engine
