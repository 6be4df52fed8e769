/*
 * Turns durations in seconds into text and converts Unix times. Format picks a notation by clock
 * type: the letter and word notations share FormatParts and differ only in their PartTexts, while
 * FormatDigital rounds to whole milliseconds and then uses integer arithmetic. The two paths treat
 * large values differently, because FormatParts lets the largest unit of a style grow without
 * limit and FormatDigital wraps hours and minutes.
 */
#include "framework/core/ZTimeUtilities.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include <fmt/format.h>

namespace framework {
namespace {

// The words of one notation; `secondsLast` is the seconds text of MM_SS.
struct PartTexts {
    const char* day;
    const char* hour;
    const char* minute;
    const char* second;
    const char* secondsLast;
};
// Each text is a runtime format string and needs exactly one placeholder. Only the letter form of
// the last field has no trailing space, so MM_SS gives "1m 5s".
constexpr PartTexts kLetters{"{}d ", "{}h ", "{}m ", "{}s ", "{}s"};
constexpr PartTexts kWords{"{} D ", "{} Hr ", "{} Min ", "{} Sec ", "{} Sec "};

// Whole part, truncated toward zero (and kept within 64 bits for absurd inputs).
long long Count(double value) {
    // Casting NaN or an out-of-range double to an integer is undefined, so those cases are settled
    // before the cast. The limit 9.2e18 lies just below 2^63.
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18)
        return LLONG_MAX;
    if (value <= -9.2e18)
        return LLONG_MIN;
    return static_cast<long long>(value);
}

// Parts marked "at least 1" are left out when below 1; "not negative" parts are written from 0 up.
void AtLeastOne(std::string& out, const char* text, long long value) {
    if (value >= 1)
        out += fmt::format(fmt::runtime(text), value);
}
void NotNegative(std::string& out, const char* text, long long value) {
    if (value >= 0)
        out += fmt::format(fmt::runtime(text), value);
}
// Tests the raw double, not the truncated count: -0.5 would truncate to 0 and be written, but here
// it is left out.
void SecondsNotNegative(std::string& out, const char* text, double seconds) {
    if (seconds >= 0)
        out += fmt::format(fmt::runtime(text), Count(seconds));
}

// Each smaller unit is taken from the remainder of the larger one. For 3725 s in HH_MM_SS: 3725 /
// 3600 gives 1 hour, the remainder 125 gives 2 minutes, and 5 seconds are left.
std::string FormatParts(double total, ZTimeFormatStyle style, const PartTexts& t) {
    std::string out;
    const double day = ZTimeUtilities::DayTotalSeconds, hour = ZTimeUtilities::HourTotalSeconds,
                 minute = ZTimeUtilities::MinuteTotalSeconds;
    switch (style) {
        // Both parts need at least 1, so a duration under a minute gives an empty string.
        case ZTimeFormatStyle::HH_MM:
            AtLeastOne(out, t.hour, Count(total / hour));
            AtLeastOne(out, t.minute, Count(std::fmod(total, hour) / minute));
            break;
        case ZTimeFormatStyle::HH_MM_SS:
            // Hours are not reduced by days: 90000 s starts with 25 hours.
            AtLeastOne(out, t.hour, Count(total / hour));
            AtLeastOne(out, t.minute, Count(std::fmod(total, hour) / minute));
            SecondsNotNegative(out, t.second, std::fmod(std::fmod(total, hour), minute));
            break;
        case ZTimeFormatStyle::DD_HH_MM:
            AtLeastOne(out, t.day, Count(total / day));
            AtLeastOne(out, t.hour, Count(std::fmod(total, day) / hour));
            // The last part is written even at zero, so 90000 s reads "1d 1h 0m " in letters.
            NotNegative(out, t.minute, Count(std::fmod(std::fmod(total, day), hour) / minute));
            break;
        case ZTimeFormatStyle::DD_HH:
            AtLeastOne(out, t.day, Count(total / day));
            NotNegative(out, t.hour, Count(std::fmod(total, day) / hour));
            break;
        case ZTimeFormatStyle::DD:
            NotNegative(out, t.day, Count(total / day));
            break;
        case ZTimeFormatStyle::MM_SS:
            AtLeastOne(out, t.minute, Count(total / minute));
            SecondsNotNegative(out, t.secondsLast, std::fmod(total, minute));
            break;
        // MM_SS_FF has no case here and yields an empty string in both notations.
        default:
            break;
    }
    return out;
}

// Saturates at the int limits, so a huge millisecond count does not wrap into a wrong or negative
// number.
int ToInt32(long long value) {
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

std::string ZTimeUtilities::Format(double totalSeconds, ZTimeFormatStyle style, ClockType clockType,
                                   ZTimeTextFormatType) {
    switch (clockType) {
        case ClockType::DHMS:
            return FormatDHMS(totalSeconds, style);
        case ClockType::Digital:
            return FormatDigital(totalSeconds, style);
        case ClockType::DayHourMinuteSec:
            return FormatDayHourMinuteSec(totalSeconds, style);
    }
    // Reached only for a clock type outside the declared values.
    return "";
}

std::string ZTimeUtilities::FormatDHMS(double totalSeconds, ZTimeFormatStyle style) {
    return FormatParts(totalSeconds, style, kLetters);
}

std::string ZTimeUtilities::FormatDayHourMinuteSec(double totalSeconds, ZTimeFormatStyle style) {
    return FormatParts(totalSeconds, style, kWords);
}

std::string ZTimeUtilities::FormatDigital(double totalSeconds, ZTimeFormatStyle style) {
    // Whole milliseconds first (halves away from zero), so 59.9996 s reads 01:00 and 83.45 s 01:23:45.
    double msExact = totalSeconds * 1000.0;
    constexpr double kLimit = 9.0e15;  // far beyond any duration shown, far within 64 bits
    // The clamp keeps llround within 64 bits and also makes the negation below free of overflow.
    // NaN passes through clamp unchanged, so it is caught first.
    long long ms = std::isnan(msExact) ? 0 : std::llround(std::clamp(msExact, -kLimit, kLimit));
    if (ms < 0)
        ms = -ms;
    // Days have no upper wrap, but hours wrap at 24 and minutes at 60. 90000 s is 1 day and 1
    // hour: DD_HH_MM reads 01:01:00, while HH_MM reads 01:00. Hundredths are cut, not rounded, so
    // 999 ms gives 99 and never carries into the seconds.
    const long long days = ms / 86400000, hours = (ms / 3600000) % 24, minutes = (ms / 60000) % 60,
                    seconds = (ms / 1000) % 60, hundredths = (ms % 1000) / 10;
    switch (style) {
        case ZTimeFormatStyle::HH_MM:
            return fmt::format("{:02}:{:02}", hours, minutes);
        case ZTimeFormatStyle::DD_HH_MM:
            return fmt::format("{:02}:{:02}:{:02}", days, hours, minutes);
        case ZTimeFormatStyle::MM_SS:
            return fmt::format("{:02}:{:02}", minutes, seconds);
        case ZTimeFormatStyle::MM_SS_FF:
            return fmt::format("{:02}:{:02}:{:02}", minutes, seconds, hundredths);
        // DD_HH and DD have no digital form of their own and share the hours, minutes and seconds
        // layout with HH_MM_SS.
        default:
            return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    }
}

engine::SysMicros ZTimeUtilities::FromUnixTime(std::int64_t unixTime) {
    return epoch + std::chrono::milliseconds{unixTime};
}

double ZTimeUtilities::GetUnixTimeNow() {
    return static_cast<double>(
        std::chrono::floor<std::chrono::seconds>(engine::Clock::UtcNow()).time_since_epoch().count());
}

double ZTimeUtilities::GetUnixTimeNowUTCSeconds() {
    return GetUnixTimeNow();
}

std::int64_t ZTimeUtilities::GetUnixTimeNowUTCMilliSeconds() {
    return std::chrono::floor<std::chrono::milliseconds>(engine::Clock::UtcNow()).time_since_epoch().count();
}

int ZTimeUtilities::ConvertMillisecondsToSeconds(std::int64_t ms) {
    // Integer division drops the fraction toward zero: 1999 ms gives 1 and -1999 ms gives -1.
    return ToInt32(ms / 1000);
}
int ZTimeUtilities::ConvertMillisecondsToMinutes(std::int64_t ms) {
    return ToInt32(ms / 60000);
}
int ZTimeUtilities::ConvertMillisecondsToHours(std::int64_t ms) {
    return ToInt32(ms / 3600000);
}
float ZTimeUtilities::ConvertMinutesToHours(int minutes) {
    // The cast comes before the division, so the fraction survives: 90 minutes gives 1.5.
    return static_cast<float>(minutes) / 60.0f;
}

}  // namespace framework
