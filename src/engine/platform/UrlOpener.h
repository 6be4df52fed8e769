#pragma once
// Opens links in the desktop's browser or mail program. Only "https:" and "mailto:" links are opened;
// the link goes to xdg-open as one argument of its own, started directly (no shell), so nothing in the
// text can run a command.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UrlOpener {
    static bool IsAllowed(std::string_view url);
    // False when the link is refused or the opener cannot be started.
    static bool Open(const std::string& url);

    // Starts a program with exactly these arguments (argv[0] is looked up on PATH); the process id,
    // or -1. The caller reaps it.
    static int Launch(const std::vector<std::string>& argv);
    // Replaces how Open starts its program (tests); an empty function restores the real one.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);
};

}  // namespace engine
