#pragma once
// Switches that make the platform stand-ins misbehave on purpose, so the game's failure paths (the
// no-internet popup, retries, time-outs) can be seen and tested without a real network. A switch is
// "<service>-fail" or "<service>-hang"; "offline" fails every service that needs the network; "notch"
// gives the screen a phone's unsafe strips at the top and bottom (see NotchedSafeArea).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SimulatedFault { None, Fail, Hang };

struct Simulation {
    // Turns a switch on; false (with the list of known switches) for an unknown name.
    static bool Enable(std::string_view name, std::string* error = nullptr);
    static void Disable(std::string_view name);
    static void Reset();
    // What a service should do now: a hang wins over a failure.
    static SimulatedFault FaultOf(std::string_view service);
    static bool Fails(std::string_view service) { return FaultOf(service) == SimulatedFault::Fail; }
    static bool Hangs(std::string_view service) { return FaultOf(service) == SimulatedFault::Hang; }
    // Every switch name that Enable accepts, in a stable order (for --help and error messages).
    static std::vector<std::string> KnownSwitches();
    static std::vector<std::string> ActiveSwitches();
    static bool IsActive(std::string_view name);
};

// The safe area of the "notch" switch on the 1080 x 1920 screen: 120 pixels off the top (the notch)
// and 100 off the bottom (the home bar), as a tall phone has them.
inline constexpr float NotchTop = 120;
inline constexpr float NotchBottom = 100;

// Service names the stand-ins ask about.
namespace simulated {
inline constexpr std::string_view RemoteConfig = "remote-config";
inline constexpr std::string_view AppBackend = "backend";
inline constexpr std::string_view Analytics = "analytics";
inline constexpr std::string_view GamingServices = "gaming-services";
inline constexpr std::string_view Social = "social";
inline constexpr std::string_view Attribution = "attribution";
inline constexpr std::string_view SessionRecording = "session-recording";
inline constexpr std::string_view Push = "push";
inline constexpr std::string_view Permissions = "permissions";
inline constexpr std::string_view Notifications = "notifications";
inline constexpr std::string_view Haptics = "haptics";
inline constexpr std::string_view Download = "download";
inline constexpr std::string_view OpenUrl = "open-url";
}  // namespace simulated

}  // namespace engine
