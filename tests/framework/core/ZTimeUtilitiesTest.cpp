/*
 * Checks how ZTimeUtilities turns a number of seconds into text for each pairing of style and
 * clock in a table, and how it converts Unix times and units. The conversion test pins the engine
 * clock to a fixed instant and hands it back to the system afterwards, since other tests would
 * otherwise read the frozen time.
 */
#include "framework/core/ZTimeUtilities.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace framework {
namespace {

using S = ZTimeFormatStyle;
using C = ClockType;

TEST(ZTimeUtilitiesTest, FormatTable) {
    struct Case {
        double total;
        S style;
        C clock;
        const char* expected;
    };
    // Letters and words split the total into units: 3725 is 1 h, 2 min and 5 s. Some zero parts
    // are left out, so 3600 gives "1h 0s ", and most letter styles keep a trailing space that
    // belongs to the result. In the digital rows, 59.9996 turns into 01:00 but 59.9994 into 00:59,
    // as rounding to whole milliseconds first would give; 83.456 then shows 45 hundredths, cut and
    // not rounded. Pairings without a format give an empty text.
    const Case cases[] = {
        // letters
        {270, S::MM_SS, C::DHMS, "4m 30s"},
        {30, S::MM_SS, C::DHMS, "30s"},
        {0, S::MM_SS, C::DHMS, "0s"},
        {59.9, S::MM_SS, C::DHMS, "59s"},
        {3725, S::HH_MM_SS, C::DHMS, "1h 2m 5s "},
        {3600, S::HH_MM_SS, C::DHMS, "1h 0s "},
        {59, S::HH_MM, C::DHMS, ""},
        {7320, S::HH_MM, C::DHMS, "2h 2m "},
        {90000, S::DD_HH_MM, C::DHMS, "1d 1h 0m "},
        {3600, S::DD_HH, C::DHMS, "1h "},
        {100, S::DD_HH, C::DHMS, "0h "},
        {172800, S::DD, C::DHMS, "2d "},
        {100, S::DD, C::DHMS, "0d "},
        {-30, S::MM_SS, C::DHMS, ""},  // negative totals drop their parts
        {-100, S::DD, C::DHMS, "0d "},
        {3725, S::MM_SS_FF, C::DHMS, ""},
        {3725, static_cast<S>(0), C::DHMS, ""},
        // words
        {65, S::MM_SS, C::DayHourMinuteSec, "1 Min 5 Sec "},
        {5, S::MM_SS, C::DayHourMinuteSec, "5 Sec "},
        {3725, S::HH_MM_SS, C::DayHourMinuteSec, "1 Hr 2 Min 5 Sec "},
        {90000, S::DD_HH_MM, C::DayHourMinuteSec, "1 D 1 Hr 0 Min "},
        // digital
        {86400 + 3661, S::HH_MM_SS, C::Digital, "01:01:01"},
        {86400 + 3661, S::HH_MM, C::Digital, "01:01"},
        {3 * 86400 + 4 * 3600 + 5 * 60, S::DD_HH_MM, C::Digital, "03:04:05"},
        {100 * 86400.0, S::DD_HH_MM, C::Digital, "100:00:00"},
        {3725, S::DD_HH, C::Digital, "01:02:05"},
        {3725, S::DD, C::Digital, "01:02:05"},
        {3725, S::MM_SS, C::Digital, "02:05"},
        {83.456, S::MM_SS_FF, C::Digital, "01:23:45"},
        {83.45, S::MM_SS_FF, C::Digital, "01:23:45"},
        {3600 + 83.456, S::MM_SS_FF, C::Digital, "01:23:45"},
        {59.9996, S::MM_SS, C::Digital, "01:00"},
        {59.9994, S::MM_SS, C::Digital, "00:59"},
        {-83.456, S::MM_SS_FF, C::Digital, "01:23:45"},
        // other clocks
        {3725, S::HH_MM_SS, static_cast<C>(3), ""},
    };
    for (const Case& c : cases) {
        // Adds the inputs to a failure message, which would otherwise show only two strings; the
        // enums are cast because the table also holds values outside them.
        SCOPED_TRACE(testing::Message() << c.total << " style " << static_cast<int>(c.style) << " clock "
                                        << static_cast<int>(c.clock));
        EXPECT_EQ(ZTimeUtilities::Format(c.total, c.style, c.clock, ZTimeTextFormatType::Long), c.expected);
    }
}

TEST(ZTimeUtilitiesTest, UnixTimeAndUnitConversions) {
    using namespace std::chrono;
    // The argument counts milliseconds, not seconds: 1000 is one second after the epoch, and
    // negative values reach back before it.
    EXPECT_EQ(ZTimeUtilities::FromUnixTime(1000), ZTimeUtilities::epoch + seconds{1});
    EXPECT_EQ(ZTimeUtilities::FromUnixTime(-1), ZTimeUtilities::epoch - milliseconds{1});

    // The extra 750 ms show which functions drop the fraction: both second counts stay whole
    // although they are compared as doubles, and only the millisecond count keeps it.
    engine::Clock::SetFixed(engine::SysMicros{seconds{1714557600} + milliseconds{750}});
    EXPECT_EQ(ZTimeUtilities::GetUnixTimeNow(), 1714557600.0);
    EXPECT_EQ(ZTimeUtilities::GetUnixTimeNowUTCSeconds(), 1714557600.0);
    EXPECT_EQ(ZTimeUtilities::GetUnixTimeNowUTCMilliSeconds(), 1714557600750);
    engine::Clock::UseSystem();

    // One millisecond short of an hour, so rounding up anywhere would give 3600, 60 or 1. The
    // negative case shows that the cut goes towards zero: -1.5 becomes -1, not -2.
    EXPECT_EQ(ZTimeUtilities::ConvertMillisecondsToSeconds(3599999), 3599);
    EXPECT_EQ(ZTimeUtilities::ConvertMillisecondsToMinutes(3599999), 59);
    EXPECT_EQ(ZTimeUtilities::ConvertMillisecondsToHours(3599999), 0);
    EXPECT_EQ(ZTimeUtilities::ConvertMillisecondsToSeconds(-1500), -1);
    EXPECT_FLOAT_EQ(ZTimeUtilities::ConvertMinutesToHours(90), 1.5f);
}

}  // namespace
}  // namespace framework
