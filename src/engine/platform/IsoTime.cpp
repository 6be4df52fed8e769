/*
 * Converts between microsecond time points and fixed-width ISO date-time text. Format and Parse
 * apply no time zone: the "Z" is only written or skipped, so the caller must know whether a value
 * is UTC or local.
 */
#include "engine/platform/IsoTime.h"

#include <cstdio>

namespace engine {
using namespace std::chrono;

std::string IsoTime::Format(SysMicros t, bool utc) {
    // Floor rather than truncation keeps the rest of the day positive before 1970: one second
    // before the epoch gives 1969-12-31 and 23:59:59.
    auto day = floor<days>(t);
    year_month_day ymd{day};
    auto rest = t - day;
    auto h = duration_cast<hours>(rest);
    auto m = duration_cast<minutes>(rest - h);
    auto s = duration_cast<seconds>(rest - h - m);
    // Anything below a millisecond is cut off, not rounded: 250999 microseconds print as .250.
    auto ms = duration_cast<milliseconds>(rest - h - m - s);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03d%s", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(h.count()), static_cast<int>(m.count()), static_cast<int>(s.count()),
                  static_cast<int>(ms.count()), utc ? "Z" : "");
    return buf;
}

std::optional<SysMicros> IsoTime::Parse(const std::string& text) {
    int y, mo, d, h, mi, s, ms = 0, n = 0;
    // %n stores how many characters were read and is not counted in the result, hence 6 for seven
    // pointers.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &n) != 6)
        return std::nullopt;
    std::size_t pos = static_cast<std::size_t>(n);
    if (pos < text.size() && text[pos] == '.') {
        int k = 0;
        // The fraction must take up three characters: ".250" is read as 250 ms, while ".25" stops
        // at k = 2 and is refused.
        if (std::sscanf(text.c_str() + pos + 1, "%3d%n", &ms, &k) != 1 || k != 3)
            return std::nullopt;
        pos += 1 + static_cast<std::size_t>(k);
    }
    if (pos < text.size() && text[pos] == 'Z')
        ++pos;
    // Text left over after the optional "Z" refuses the whole string, so an offset such as
    // "+02:00" is not accepted.
    if (pos != text.size())
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() turns down dates such as February 30. A second of 60 is let through and rolls over:
    // 23:59:60 becomes midnight of the next day.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60)
        return std::nullopt;
    return SysMicros{sys_days{ymd}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s} +
                     milliseconds{ms}};
}

}  // namespace engine
