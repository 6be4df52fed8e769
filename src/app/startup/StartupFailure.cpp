/*
 * Keeps one start-up failure message for the whole process, held in a static that is built on
 * first use.
 */
#include "app/startup/StartupFailure.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"

namespace app {
namespace {
std::string& Stored() {
    static std::string message;
    return message;
}
}  // namespace

void StartupFailure::Stop(const std::string& message) {
    // Stop("A") followed by Stop("B") leaves "A" stored, though both are logged.
    if (Stored().empty())
        Stored() = message;
    engine::Console::Debug("Start-up stopped: " + message);
    engine::Application::Quit();
}

const std::string& StartupFailure::Message() {
    return Stored();
}

void StartupFailure::Clear() {
    Stored().clear();
}

}  // namespace app
