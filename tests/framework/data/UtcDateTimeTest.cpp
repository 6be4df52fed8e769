// The saved date-times: year 1 without a zone, and UTC instants with up to seven fraction digits.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/data/UtcDateTime.h"
#include "framework/data/ZJson.h"

using framework::UtcDateTime;

// Both ends of the range are written without a zone, while ordinary instants end in Z. A fraction
// appears only when it is not zero, with its trailing zeros dropped.
TEST(UtcDateTime, WritesTheFormsTheSavedDataUses) {
    EXPECT_EQ(UtcDateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00");
    EXPECT_EQ(UtcDateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999");
    auto t = UtcDateTime::FromDate(2024, 5, 1, 10, 0, 0);
    EXPECT_EQ(t.ToIso8601(), "2024-05-01T10:00:00Z");
    // A tick is 100 nanoseconds, so a second holds 10,000,000 of them: 1,234,567 ticks print as
    // .1234567, and 5,000,000 ticks, half a second, as .5.
    EXPECT_EQ(t.AddTicks(1'234'567).ToIso8601(), "2024-05-01T10:00:00.1234567Z");
    EXPECT_EQ(t.AddTicks(5'000'000).ToIso8601(), "2024-05-01T10:00:00.5Z");
    EXPECT_EQ(UtcDateTime::FromDate(2024, 2, 29, 23, 59, 59, 999).ToIso8601(), "2024-02-29T23:59:59.999Z");
}

TEST(UtcDateTime, ReadsWithOrWithoutFractionAndZone) {
    struct Case {
        const char* text;
        const char* written;  // how it is written back
    };
    // The offset is taken off to reach UTC: 12:30 at +02:30 is 10:00Z, 08:00 at -0200 is also
    // 10:00Z, and 01:00 on 1 January at +02:00 falls back to 23:00 in the year before.
    const Case cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00Z"},
        {"2024-05-01T10:00:00.1234567Z", "2024-05-01T10:00:00.1234567Z"},
        {"2024-05-01T10:00:00.123456789Z", "2024-05-01T10:00:00.1234567Z"},  // beyond seven digits is dropped
        {"2024-05-01T12:30:00+02:30", "2024-05-01T10:00:00Z"},
        {"2024-05-01T08:00:00-0200", "2024-05-01T10:00:00Z"},
        {"2024-05-01T11:00:00+01", "2024-05-01T10:00:00Z"},
        {"2024-01-01T01:00:00+02:00", "2023-12-31T23:00:00Z"},
    };
    for (const auto& c : cases) {
        auto v = UtcDateTime::TryParseIso8601(c.text);
        // Stops the test here on a failed parse, because the next line dereferences the optional.
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->ToIso8601(), c.written) << c.text;
    }
    // The last entry leaves the range at the other end: an hour added to 23:00 on 31 December 9999
    // lands in year 10000.
    const char* bad[] = {"",
                         "2024-05-01",
                         "2024-05-01 10:00:00Z",
                         "2024-13-01T10:00:00Z",
                         "2023-02-29T10:00:00Z",
                         "2024-05-01T24:00:00Z",
                         "2024-05-01T10:00:60Z",
                         "2024-05-01T10:00:00.Z",
                         "2024-05-01T10:00:00+15:00",
                         "2024-05-01T10:00:00Zjunk",
                         "0000-12-31T10:00:00Z",
                         "0001-01-01T00:00:00+01:00",  // before year 1 once made UTC
                         "9999-12-31T23:00:00-01:00"};
    for (const char* text : bad)
        EXPECT_FALSE(UtcDateTime::TryParseIso8601(text)) << text;
}

TEST(UtcDateTime, ArithmeticAndClock) {
    auto t = UtcDateTime::FromUnixMilliseconds(1'700'000'000'123);
    EXPECT_EQ(t.ToUnixMilliseconds(), 1'700'000'000'123);
    // The first 15 seconds reach midnight and the other 75 give 00:01:15, so the carry runs
    // through day, month and year.
    EXPECT_EQ(UtcDateTime::FromDate(2024, 12, 31, 23, 59, 45).AddSeconds(90).ToIso8601(),
              "2025-01-01T00:01:15Z");
    EXPECT_EQ((t.AddSeconds(1.5) - t).count(), 15'000'000);
    // The ends of the range hold instead of throwing.
    EXPECT_EQ(UtcDateTime::MinValue().AddSeconds(-10), UtcDateTime::MinValue());
    EXPECT_EQ(UtcDateTime::MaxValue().AddTicks(1), UtcDateTime::MaxValue());
    EXPECT_EQ(UtcDateTime::MinValue().AddSeconds(3600).ToIso8601(), "0001-01-01T01:00:00");

    // One million microseconds after the Unix epoch is 00:00:01 on 1 January 1970.
    engine::Clock::SetFixed(engine::SysMicros(std::chrono::microseconds(1'000'000)));
    EXPECT_EQ(UtcDateTime::UtcNow().ToIso8601(), "1970-01-01T00:00:01Z");
    // Puts the system clock back so that later tests in the same process do not see the fixed
    // time.
    engine::Clock::UseSystem();
}

TEST(UtcDateTime, JsonIsIsoText) {
    framework::Json j = UtcDateTime::MinValue();
    EXPECT_EQ(j.dump(), "\"0001-01-01T00:00:00\"");
    EXPECT_EQ(framework::ZJson::As<UtcDateTime>(framework::Json("2024-05-01T10:00:00Z")),
              UtcDateTime::FromDate(2024, 5, 1, 10));
    // A number is refused rather than taken as ticks or milliseconds.
    EXPECT_THROW(framework::ZJson::As<UtcDateTime>(framework::Json(5)), std::exception);
    EXPECT_THROW(framework::ZJson::As<UtcDateTime>(framework::Json("yesterday")), std::exception);
}
