#pragma once
// A logging channel and the levels a message can carry.
#include <string>

namespace framework {

// The console's message kinds. Assert lines are kept but never printed.
enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

enum class ZLogState { Enable = 0, Disable = 1 };

// Channel colour, each component 0..1.
struct ZLogColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ZLogConfig {
    std::string Name;  // compared exactly, case-sensitive
    ZLogState State = ZLogState::Enable;
    ZLogColor Color;
};

}  // namespace framework
