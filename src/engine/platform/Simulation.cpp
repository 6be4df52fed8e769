/*
 * Keeps a process-wide list of switched-on fault names and works out from it which fault a service
 * should show. Names given to Enable, Disable and IsActive pass through Canonical first, so the
 * list holds one spelling per switch; FaultOf builds the suffixed names from the service name and
 * looks them up. The list has no lock, so callers on several threads must synchronise themselves.
 */
#include "engine/platform/Simulation.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 13> kServices{
    simulated::RemoteConfig, simulated::AppBackend,    simulated::Analytics,        simulated::GamingServices,
    simulated::Social,       simulated::Attribution,   simulated::SessionRecording, simulated::Push,
    simulated::Permissions,  simulated::Notifications, simulated::Haptics,          simulated::Download,
    simulated::OpenUrl};

// The services that talk to a server; "offline" fails all of them at once.
constexpr std::array<std::string_view, 8> kNetworked{
    simulated::RemoteConfig, simulated::AppBackend,  simulated::Analytics, simulated::GamingServices,
    simulated::Social,       simulated::Attribution, simulated::Push,      simulated::Download};

std::vector<std::string>& Active() {
    static std::vector<std::string> active;
    return active;
}

// Friendlier spellings people type.
std::string_view Canonical(std::string_view name) {
    if (name == "no-remote-config")
        return "remote-config-fail";
    if (name == "no-backend")
        return "backend-fail";
    if (name == "download-hang")
        return "download-stall";
    return name;
}

bool IsOn(std::string_view name) {
    auto& a = Active();
    return std::find(a.begin(), a.end(), name) != a.end();
}

}  // namespace

std::vector<std::string> Simulation::KnownSwitches() {
    std::vector<std::string> out{"offline", "no-remote-config", "notch"};
    for (auto s : kServices) {
        out.push_back(std::string(s) + "-fail");
        // Download's entry is "download-stall"; Canonical maps "download-hang" to it, so Enable
        // takes either spelling.
        out.push_back(std::string(s) + (s == simulated::Download ? "-stall" : "-hang"));
    }
    return out;
}

bool Simulation::Enable(std::string_view name, std::string* error) {
    std::string_view canonical = Canonical(name);
    auto known = KnownSwitches();
    // The canonical form is checked, so "no-backend" passes as "backend-fail", while the error
    // quotes the name as typed.
    if (std::find(known.begin(), known.end(), canonical) == known.end()) {
        if (error) {
            *error = "unknown simulation switch '" + std::string(name) + "'; known:";
            for (auto& k : known)
                *error += " " + k;
        }
        return false;
    }
    // Enabling a switch twice still succeeds but leaves one entry, so ActiveSwitches lists it
    // once.
    if (!IsOn(canonical))
        Active().emplace_back(canonical);
    return true;
}

void Simulation::Disable(std::string_view name) {
    std::erase(Active(), std::string(Canonical(name)));
}

void Simulation::Reset() {
    Active().clear();
}

SimulatedFault Simulation::FaultOf(std::string_view service) {
    std::string s(service);
    // Tested before the failures: with "push-hang" and "offline" both on, push hangs.
    if (IsOn(s + "-hang") || IsOn(s + "-stall"))
        return SimulatedFault::Hang;
    if (IsOn(s + "-fail"))
        return SimulatedFault::Fail;
    // "offline" reaches only the services in kNetworked; haptics, for example, still gets None.
    if (IsOn("offline") && std::find(kNetworked.begin(), kNetworked.end(), service) != kNetworked.end())
        return SimulatedFault::Fail;
    return SimulatedFault::None;
}

std::vector<std::string> Simulation::ActiveSwitches() {
    return Active();
}

bool Simulation::IsActive(std::string_view name) {
    return IsOn(Canonical(name));
}

}  // namespace engine
