#pragma once
// Date-times in the platform stand-ins' files: "2024-05-01T12:30:00.250Z" (UTC) or without the "Z"
// for a local wall time.
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

struct IsoTime {
    static std::string Format(SysMicros t, bool utc = true);
    // Accepts what Format writes (milliseconds and the "Z" optional).
    static std::optional<SysMicros> Parse(const std::string& text);
};

}  // namespace engine
