#pragma once
// The game's date-time: 100 ns ticks counted from 0001-01-01T00:00:00 up to the end of year 9999, so the
// earliest date-time the saved data uses (year 1) fits, which a nanosecond system clock cannot hold.
// A value is either a UTC instant (written with "Z") or carries no zone (written without a designator:
// the earliest date-time new records start with). Comparisons look at the ticks only.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/ZJsonFwd.h"

namespace framework {

class UtcDateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    enum class Kind : std::uint8_t { Unspecified, Utc };

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The earliest date-time, without a zone.
    constexpr UtcDateTime() = default;
    static constexpr UtcDateTime MinValue() { return UtcDateTime(); }
    static constexpr UtcDateTime MaxValue() { return UtcDateTime(MaxTicks, Kind::Unspecified); }

    // Throw std::out_of_range outside year 1 to year 9999, std::invalid_argument for a day that does
    // not exist.
    static UtcDateTime FromTicks(std::int64_t ticks, Kind kind = Kind::Utc);
    static UtcDateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                int millisecond = 0, Kind kind = Kind::Utc);
    static UtcDateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static UtcDateTime FromSysTime(std::chrono::sys_time<std::chrono::microseconds> time);
    // Now, from the engine clock (which tests may hold or step).
    static UtcDateTime UtcNow();

    constexpr std::int64_t TicksValue() const { return _ticks; }
    constexpr Kind GetKind() const { return _kind; }
    constexpr bool IsUtc() const { return _kind == Kind::Utc; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / (TicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(_ticks / (TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // Milliseconds since 1970-01-01T00:00:00, truncated toward zero (negative before 1970).
    std::int64_t ToUnixMilliseconds() const;
    std::chrono::sys_time<std::chrono::microseconds> ToSysTime() const;

    // Arithmetic stops at the ends of the range instead of throwing: a clock sum must not end a frame.
    UtcDateTime AddTicks(std::int64_t ticks) const;
    UtcDateTime AddSeconds(double seconds) const;
    UtcDateTime operator+(Ticks d) const { return AddTicks(d.count()); }
    UtcDateTime operator-(Ticks d) const;
    Ticks operator-(const UtcDateTime& other) const { return Ticks(_ticks - other._ticks); }

    constexpr bool operator==(const UtcDateTime& o) const { return _ticks == o._ticks; }
    constexpr std::strong_ordering operator<=>(const UtcDateTime& o) const { return _ticks <=> o._ticks; }

    // ISO 8601: "2024-05-01T10:00:00.1234567Z"; the fraction loses its trailing zeros and is left out
    // when zero; no "Z" for a value without a zone.
    std::string ToIso8601() const;
    // Reads "yyyy-MM-ddTHH:mm:ss", an optional fraction of any length (the first seven digits count),
    // and an optional "Z" or offset ("+03:00", "+0300", "+03"); an offset is turned into UTC. None for
    // anything else.
    static std::optional<UtcDateTime> TryParseIso8601(std::string_view text);
    // As TryParseIso8601, but throws std::invalid_argument naming the text.
    static UtcDateTime ParseIso8601(std::string_view text);

private:
    constexpr UtcDateTime(std::int64_t ticks, Kind kind) : _ticks(ticks), _kind(kind) {}
    void Civil(int& year, int& month, int& day) const;

    std::int64_t _ticks = 0;
    Kind _kind = Kind::Unspecified;
};

// JSON: ISO 8601 text, as above.
void to_json(Json& j, const UtcDateTime& value);
void from_json(const Json& j, UtcDateTime& value);

}  // namespace framework
