/*
 * Converts between the tick count of UtcDateTime and calendar fields, Unix time, system time, ISO
 * 8601 text and JSON. Input is checked before a value is built, so the tick count stays within 0
 * to MaxTicks and the later arithmetic can rely on that. Calendar work goes through the chrono day
 * count, shifted so that day 0 is 0001-01-01. Factories and ParseIso8601 throw on bad input,
 * TryParseIso8601 answers none, and additions stop at the ends of the range.
 */
#include "framework/data/UtcDateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "framework/data/ZJson.h"

namespace framework {

namespace {
using namespace std::chrono;

// Equals UnixEpochTicks / TicksPerDay; the two constants must agree, or dates and Unix times would
// drift apart.
constexpr std::int64_t kDaysFrom1To1970 = 719'162;

// Expects a date already found valid, as both callers ensure. 0001-01-01 gives 0 and 1970-01-01
// gives 719162.
std::int64_t DaysSinceYear1(int y, int m, int d) {
    year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    return sys_days(ymd).time_since_epoch().count() + kDaysFrom1To1970;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads exactly n digits at pos.
bool Digits(std::string_view s, std::size_t& pos, int n, int& out) {
    // The length is tested before any byte is read, so a short text fails instead of running past
    // its end.
    if (pos + static_cast<std::size_t>(n) > s.size())
        return false;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        char c = s[pos + static_cast<std::size_t>(i)];
        if (!IsDigit(c))
            return false;
        v = v * 10 + (c - '0');
    }
    // pos and out change only on success; a failed read leaves both as they were.
    pos += static_cast<std::size_t>(n);
    out = v;
    return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c)
        return false;
    ++pos;
    return true;
}
}  // namespace

UtcDateTime UtcDateTime::FromTicks(std::int64_t ticks, Kind kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("date-time ticks out of range: " + std::to_string(ticks));
    return UtcDateTime(ticks, kind);
}

// A year outside 1 to 9999 throws out_of_range, while other bad fields throw invalid_argument.
// Second 60 is refused, so leap seconds have no form here.
UtcDateTime UtcDateTime::FromDate(int y, int m, int d, int h, int mi, int s, int ms, Kind kind) {
    if (y < 1 || y > 9999)
        throw std::out_of_range("year out of range: " + std::to_string(y));
    if (m < 1 || m > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 ||
        ms < 0 || ms > 999)
        throw std::invalid_argument("not a date-time");
    year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // The checks above let through day 31 in any month; this one knows month lengths and leap
    // years, so 2023-02-29 stops here.
    if (!ymd.ok())
        throw std::invalid_argument("not a day of the calendar");
    std::int64_t t = DaysSinceYear1(y, m, d) * TicksPerDay +
                     (std::int64_t(h) * 3600 + mi * 60 + s) * TicksPerSecond +
                     std::int64_t(ms) * TicksPerMillisecond;
    return UtcDateTime(t, kind);
}

// The limits are worked out in milliseconds and tested first, so the multiplication below cannot
// overflow.
UtcDateTime UtcDateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kMinMs = -UnixEpochTicks / TicksPerMillisecond;
    constexpr std::int64_t kMaxMs = (MaxTicks - UnixEpochTicks) / TicksPerMillisecond;
    if (milliseconds < kMinMs || milliseconds > kMaxMs)
        throw std::out_of_range("Unix time out of range: " + std::to_string(milliseconds));
    return UtcDateTime(UnixEpochTicks + milliseconds * TicksPerMillisecond, Kind::Utc);
}

// One microsecond is 10 ticks, so nothing is lost in this direction; the limits are again tested
// before multiplying.
UtcDateTime UtcDateTime::FromSysTime(sys_time<microseconds> time) {
    std::int64_t us = time.time_since_epoch().count();
    constexpr std::int64_t kMinUs = -UnixEpochTicks / 10;
    constexpr std::int64_t kMaxUs = (MaxTicks - UnixEpochTicks) / 10;
    if (us < kMinUs || us > kMaxUs)
        throw std::out_of_range("system time out of range");
    return UtcDateTime(UnixEpochTicks + us * 10, Kind::Utc);
}

UtcDateTime UtcDateTime::UtcNow() {
    return FromSysTime(engine::Clock::UtcNow());
}

// Inverse of DaysSinceYear1. Ticks are never negative, so the division rounds down to the start of
// the day: 0 ticks gives day -719162 from 1970, which is 0001-01-01.
void UtcDateTime::Civil(int& y, int& m, int& d) const {
    sys_days day0{days{_ticks / TicksPerDay - kDaysFrom1To1970}};
    year_month_day ymd{day0};
    y = static_cast<int>(ymd.year());
    m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

int UtcDateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int UtcDateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int UtcDateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

std::int64_t UtcDateTime::ToUnixMilliseconds() const {
    return (_ticks - UnixEpochTicks) / TicksPerMillisecond;
}

// Drops the seventh fraction digit, as a microsecond holds 10 ticks. Division truncates toward
// zero, so 15 ticks before 1970 becomes -1 microsecond, not -2.
sys_time<microseconds> UtcDateTime::ToSysTime() const {
    return sys_time<microseconds>(microseconds((_ticks - UnixEpochTicks) / 10));
}

UtcDateTime UtcDateTime::AddTicks(std::int64_t ticks) const {
    // Both operands lie within the range, so the sum cannot overflow 64 bits unless ticks is huge.
    if (ticks > MaxTicks - _ticks)
        return UtcDateTime(MaxTicks, _kind);
    // Negating _ticks is harmless because it is never negative. With _ticks 5, adding -6 stops at
    // 0 while adding -5 reaches 0 exactly.
    if (ticks < -_ticks)
        return UtcDateTime(0, _kind);
    return UtcDateTime(_ticks + ticks, _kind);
}

UtcDateTime UtcDateTime::operator-(Ticks d) const {
    if (d.count() == std::numeric_limits<std::int64_t>::min())
        return UtcDateTime(0, _kind);
    return AddTicks(-d.count());
}

// Rounds to the nearest tick, so 1.5 seconds adds 15,000,000. NaN leaves the value unchanged.
UtcDateTime UtcDateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds))
        return *this;
    double t = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Both limits are tested while t is still a double, since converting one that does not fit 64
    // bits is undefined. Infinities end here too. A step of MaxTicks or more reaches the end of
    // the range from any starting value.
    if (t >= static_cast<double>(MaxTicks))
        return UtcDateTime(MaxTicks, _kind);
    if (t <= -static_cast<double>(MaxTicks))
        return UtcDateTime(0, _kind);
    return AddTicks(static_cast<std::int64_t>(t));
}

std::string UtcDateTime::ToIso8601() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    std::string out = buf;
    // Ticks within the second, 0 to 9,999,999, hence seven digits: 1,200,000 prints as ".1200000"
    // and is trimmed to ".12".
    auto fraction = static_cast<int>(_ticks % TicksPerSecond);
    if (fraction != 0) {
        char f[16];
        std::snprintf(f, sizeof f, ".%07d", fraction);
        std::string digits = f;
        // Stops before the dot, because a fraction other than zero has at least one digit that is
        // not 0.
        while (digits.back() == '0')
            digits.pop_back();
        out += digits;
    }
    if (_kind == Kind::Utc)
        out += 'Z';
    return out;
}

// Checks the shape first, then the ranges, then the calendar, and last the tick range once the
// offset is applied.
std::optional<UtcDateTime> UtcDateTime::TryParseIso8601(std::string_view s) {
    std::size_t p = 0;
    int y, mo, d, h, mi, sec;
    if (!Digits(s, p, 4, y) || !Expect(s, p, '-') || !Digits(s, p, 2, mo) || !Expect(s, p, '-') ||
        !Digits(s, p, 2, d) || !Expect(s, p, 'T') || !Digits(s, p, 2, h) || !Expect(s, p, ':') ||
        !Digits(s, p, 2, mi) || !Expect(s, p, ':') || !Digits(s, p, 2, sec))
        return std::nullopt;
    std::int64_t fraction = 0;
    if (p < s.size() && s[p] == '.') {
        ++p;
        int count = 0;
        while (p < s.size() && IsDigit(s[p])) {
            // Digits past the seventh are consumed but dropped, not rounded, so ".12345678" gives
            // 1234567.
            if (count < 7)
                fraction = fraction * 10 + (s[p] - '0');
            ++count;
            ++p;
        }
        if (count == 0)
            return std::nullopt;
        // Scales a short fraction up to ticks: ".5" reads as 5 and six multiplications make it
        // 5,000,000.
        for (int i = count; i < 7; ++i)
            fraction *= 10;
    }
    Kind kind = Kind::Unspecified;
    std::int64_t offsetMinutes = 0;
    if (p < s.size()) {
        char z = s[p];
        if (z == 'Z') {
            ++p;
            kind = Kind::Utc;
        } else if (z == '+' || z == '-') {
            ++p;
            int oh = 0, om = 0;
            if (!Digits(s, p, 2, oh))
                return std::nullopt;
            // Minutes may be missing only when the text ends after the hours; "+03:" fails because
            // two digits must follow.
            if (p < s.size()) {
                if (s[p] == ':')
                    ++p;
                if (!Digits(s, p, 2, om))
                    return std::nullopt;
            }
            // Offsets run from -14:00 to +14:00.
            if (oh > 14 || om > 59 || (oh == 14 && om != 0))
                return std::nullopt;
            offsetMinutes = (z == '+' ? 1 : -1) * (oh * 60 + om);
            kind = Kind::Utc;
        } else {
            return std::nullopt;
        }
    }
    // Anything left after the zone, even a space, refuses the whole text.
    if (p != s.size())
        return std::nullopt;
    // Digits yields no negative numbers and at most 9999 for the year, so only these bounds remain
    // to test.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok())
        return std::nullopt;
    std::int64_t t = DaysSinceYear1(y, mo, d) * TicksPerDay +
                     (std::int64_t(h) * 3600 + mi * 60 + sec) * TicksPerSecond + fraction;
    // Local time minus its offset is UTC.
    t -= offsetMinutes * 60 * TicksPerSecond;
    // The offset can push a valid date out of range: 0001-01-01T00:00:00+01:00 falls below 0 and
    // gives none.
    if (t < 0 || t > MaxTicks)
        return std::nullopt;
    return UtcDateTime(t, kind);
}

UtcDateTime UtcDateTime::ParseIso8601(std::string_view text) {
    auto v = TryParseIso8601(text);
    if (!v)
        throw std::invalid_argument("not an ISO 8601 date-time: \"" + std::string(text) + "\"");
    return *v;
}

// The text holds all seven fraction digits and the zone mark, so reading it back restores both
// ticks and kind.
void to_json(Json& j, const UtcDateTime& value) {
    j = value.ToIso8601();
}

void from_json(const Json& j, UtcDateTime& value) {
    if (!j.is_string())
        throw std::invalid_argument("a date-time must be ISO 8601 text, not " + std::string(j.type_name()));
    // Parsing throws before the assignment, so value keeps its old content on failure.
    value = UtcDateTime::ParseIso8601(j.get_ref<const std::string&>());
}

}  // namespace framework
