/*
 * Checks which links are passed on to the system and that an accepted link travels as plain data.
 * A Recorder stands in for the launcher, so those checks read the collected argument lists. The
 * last part calls Launch for real, with a script named xdg-open first on PATH, and reads back what
 * the script wrote. It changes PATH and the working directory of the whole test process, so both
 * are put back before the first ASSERT after the launch can leave the test.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The launcher holds `this`, so it has to be taken out again before `calls` goes, and a Recorder
// must stay where it was made.
struct Recorder {
    Recorder() {
        UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return true;
        });
    }
    ~Recorder() { UrlOpener::SetLauncher({}); }
    std::vector<std::vector<std::string>> calls;
};

TEST(UrlOpenerTest, OnlyHttpsAndMailtoLinksAreHandedOn) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://stridemix.example/privacy", true},
        {"HTTPS://stridemix.example/", true},
        {"mailto:support@stridemix.example?subject=Session%20ID%3A%201", true},
        {"http://stridemix.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://stridemix.example/", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"https://stridemix.example/a b", false},
        {"https://stridemix.example/\nrm -rf ~", false},
        {"--help", false},
        {"", false},
    };
    ConsoleCapture quiet;
    for (const Case& c : cases) {
        Recorder rec;
        EXPECT_EQ(UrlOpener::Open(c.url), c.opened) << c.url;
        EXPECT_EQ(rec.calls.size(), c.opened ? 1u : 0u) << c.url;
    }
    Recorder rec;
    AppInfo::OpenURL("http://stridemix.example/");
    EXPECT_TRUE(rec.calls.empty());
    AppInfo::OpenURL("https://stridemix.example/store");
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(AppInfo::LastOpenedURL(), "https://stridemix.example/store");
}

TEST(UrlOpenerTest, TheLinkIsOneArgumentOfXdgOpenAndNeverReachesAShell) {
    // In a shell ${IFS} becomes whitespace, so the link carries whole commands without a literal
    // space, which Open would refuse as it does "a b" above.
    const std::string sneaky =
        "https://stridemix.example/?q=$(touch${IFS}pwned);touch${IFS}pwned2&x=`id`|cat";
    {
        Recorder rec;
        ASSERT_TRUE(UrlOpener::Open(sneaky));
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls.front(), (std::vector<std::string>{"xdg-open", sneaky}));
    }
    // A stand-in xdg-open on PATH writes down what it was given; a shell would have run the commands.
    const fs::path dir = fs::temp_directory_path() / ("stridemix-xdg-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (dir / "args.txt").string()
                          << "\"\n";
    // Without the execute bit the search along PATH would pass the script over.
    fs::permissions(script, fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    const fs::path cwd = fs::current_path();
    // A shell running the touch commands would leave pwned and pwned2 in its working directory, so
    // the child starts in the folder checked below.
    fs::current_path(dir);
    int pid = UrlOpener::Launch({"xdg-open", sneaky});
    setenv("PATH", oldPath.c_str(), 1);
    fs::current_path(cwd);  // the child keeps the folder it started in
    ASSERT_GT(pid, 0);
    int status = 0;
    // args.txt is sure to be complete only once the script has ended.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(dir / "args.txt");
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, sneaky);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned2"));
    fs::remove_all(dir);
}

}  // namespace
