#pragma once
// Countdown and time texts shown to the player, and Unix-time helpers. Which parts of a duration are
// shown, and when a zero part is left out, differs per style and notation and is part of what the
// player sees.
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

namespace framework {

enum class ClockType { DHMS = 0, Digital = 1, DayHourMinuteSec = 2 };

enum class ZTimeFormatStyle {
    HH_MM = 1,
    HH_MM_SS = 2,
    DD_HH_MM = 3,
    DD_HH = 4,
    DD = 5,
    MM_SS = 6,
    MM_SS_FF = 7
};

enum class ZTimeTextFormatType { Short = 0, Long = 1 };

struct ZTimeUtilities {
    static constexpr engine::SysMicros epoch{};  // 1970-01-01 00:00:00 UTC
    static constexpr int MinuteTotalSeconds = 60;
    static constexpr int HourTotalSeconds = 3600;
    static constexpr int DayTotalSeconds = 86400;

    // textFormatType has no effect; kept for the callers that pass it.
    static std::string Format(double totalSeconds, ZTimeFormatStyle style, ClockType clockType,
                              ZTimeTextFormatType textFormatType = ZTimeTextFormatType::Short);
    // "1h 2m 5s " style.
    static std::string FormatDHMS(double totalSeconds, ZTimeFormatStyle style);
    // "01:02:05" style; the sign of a negative duration is not written.
    static std::string FormatDigital(double totalSeconds, ZTimeFormatStyle style);
    // "1 Hr 2 Min 5 Sec " style.
    static std::string FormatDayHourMinuteSec(double totalSeconds, ZTimeFormatStyle style);

    // The UTC time `unixTime` milliseconds after the epoch.
    static engine::SysMicros FromUnixTime(std::int64_t unixTime);
    // Whole seconds since the epoch, rounded down.
    static double GetUnixTimeNow();
    static double GetUnixTimeNowUTCSeconds();
    static std::int64_t GetUnixTimeNowUTCMilliSeconds();

    static int ConvertMillisecondsToSeconds(std::int64_t ms);
    static int ConvertMillisecondsToMinutes(std::int64_t ms);
    static int ConvertMillisecondsToHours(std::int64_t ms);
    static float ConvertMinutesToHours(int minutes);
};

}  // namespace framework
