#pragma once
// A start-up that cannot go on (the game's configuration is missing or broken) stops here with a
// message for the player: the frame loop ends and the executable shows the message and exits with a
// failure.
#include <string>

namespace app {

struct StartupFailure {
    // Remembers the first message and asks the application to quit.
    static void Stop(const std::string& message);
    // Empty while nothing stopped the start-up.
    static const std::string& Message();
    static void Clear();
};

}  // namespace app
