/*
 * Checks a link and hands it to xdg-open, through the custom launcher if one is set, otherwise as
 * a spawned process. Open tests IsAllowed, then the simulated fault, and only then launches, so a
 * custom launcher sees just the links that passed both.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

extern char** environ;

namespace engine {
namespace {

UrlOpener::Launcher& CustomLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// True means the process started; its exit status is collected and dropped. The wait blocks, hence
// a thread of its own.
bool LaunchDetached(const std::vector<std::string>& argv) {
    int pid = UrlOpener::Launch(argv);
    if (pid < 0)
        return false;
    // Reap the opener when it ends, so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    // Unsigned, so that bytes from 0x80 up are not taken for negative values and refused as
    // control characters.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f)
            return false;  // blanks and control characters belong percent-encoded
    if (StartsWithNoCase(url, "https://"))
        return url.size() > 8 && url[8] != '/';
    if (StartsWithNoCase(url, "mailto:"))
        return url.size() > 7;
    return false;
}

int UrlOpener::Launch(const std::vector<std::string>& argv) {
    if (argv.empty())
        return -1;
    std::vector<char*> args;
    // These pointers borrow argv's strings, which outlive the spawn call.
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    pid_t pid = -1;
    // It returns an error number directly, so every nonzero result is a failure.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    return pid;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    CustomLauncher() = std::move(launcher);
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Console::Warning("Refusing to open a link that is not an https or mailto address: " + url);
        return false;
    }
    if (Simulation::FaultOf(simulated::OpenUrl) != SimulatedFault::None) {
        Console::Warning("Could not open link " + url + ": no program to open it with");
        return false;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    bool ok = CustomLauncher() ? CustomLauncher()(argv) : LaunchDetached(argv);
    if (!ok)
        Console::Warning("Could not open link " + url + ": xdg-open cannot be started");
    return ok;
}

}  // namespace engine
