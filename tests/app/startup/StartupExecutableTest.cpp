// The start-up as the executable runs it: the progress and phase lines of a fresh start, the popup of a
// failing back end, a start that stops on broken configuration, and product keys kept out of the output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/engine/TempDir.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::TempDir;

struct RunResult {
    int status = -1;
    std::string err;
};

class StartupExecutable : public ::testing::Test {
protected:
    // Runs the game headless on a fresh data folder, one frame of 1/50 s at a time.
    RunResult Start(const std::string& args, const std::string& environment = "") {
        const std::string err = dir / "stderr.txt";
        std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " '" +
                          STRIDEMIX_EXE + "' --headless --fixed-dt 0.02 --data-dir '" + (dir / "data") +
                          "' " + args + " >/dev/null 2>'" + err + "'";
        int raw = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.err = TempDir::Read(err);
        return r;
    }
    static std::vector<std::string> Matches(const std::string& text, const std::regex& re) {
        std::vector<std::string> out;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_search(line, m, re))
                out.push_back(m[1]);
        }
        return out;
    }
    TempDir dir;
};

TEST_F(StartupExecutable, AFreshStartReportsEachProgressValueOnceInOrderAndThePhases) {
    RunResult r = Start("--frames 200 --log-level debug");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Matches(r.err, std::regex("^Loading progress: (\\d+)$")),
              (std::vector<std::string>{"5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "60", "70",
                                        "100"}));
    EXPECT_EQ(Matches(r.err, std::regex("^<color=yellow>InitializerManager: (.*)</color>$")),
              (std::vector<std::string>{"StartPhase: PreInit", "CompletePhase: PreInit", "StartPhase: Init",
                                        "CompletePhase: Init"}));
    EXPECT_THAT(r.err, Not(HasSubstr("error: ")));
}

TEST_F(StartupExecutable, AFailingBackEndLeavesTheStartBehindTheNoInternetPopup) {
    const std::string shot = dir / "popup.png";
    RunResult r = Start("--frames 200 --log-level debug --simulate backend-fail --screenshot '" + shot + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("ShowNoInternetPopup"));
    EXPECT_EQ(Matches(r.err, std::regex("^Loading progress: (\\d+)$")), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(StartupExecutable, MissingConfigurationStopsTheStartWithAMessageAndAFailure) {
    // No application configuration at all.
    TempDir empty;
    RunResult r = Start("--frames 50", "STRIDEMIX_RESOURCES='" + empty.path().string() + "'");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("AppConfig.json"));

    // The application configuration but none of the game's collections: the start goes as far as the
    // data and stops there.
    TempDir partial;
    fs::create_directories(partial.path() / "Data/App");
    fs::copy_file(fs::path(STRIDEMIX_ASSETS_DIR) / "Data/App/AppConfig.json",
                  partial.path() / "Data/App/AppConfig.json");
    r = Start("--frames 200", "STRIDEMIX_RESOURCES='" + partial.path().string() + "'");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("stridemix: the game's configuration could not be loaded"));
    EXPECT_THAT(r.err, HasSubstr("DerbyConfig"));
}

TEST_F(StartupExecutable, ProductKeysNeverReachTheOutput) {
    const std::string key = "0123456789abcdef0123456789abcdef01234567";
    const std::string token = "k3y9t0k3nabc";
    const std::string push = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    const std::string settings = dir / "product.json";
    TempDir::Write(settings, "{\"SessionRecorderApiKey\": \"" + key + "\", \"AttributionAppToken\": \"" +
                                 token + "\", \"PushAppId\": \"" + push +
                                 "\", \"SocialAppId\": \"1234567890\"}");
    const std::string env = "STRIDEMIX_PRODUCT_SETTINGS='" + settings + "'";
    RunResult r = Start("--frames 200 --log-level debug", env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("Loading progress: 100"));
    for (const std::string& secret : {key, token, push})
        EXPECT_THAT(r.err, Not(HasSubstr(secret)));

    // A broken file stops the start and names the member, not its value.
    TempDir::Write(settings, "{\"AttributionAppToken\": \"NOT-A-TOKEN-" + token + "\"}");
    r = Start("--frames 5", env);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("\"AttributionAppToken\" must be"));
    EXPECT_THAT(r.err, Not(HasSubstr(token)));
}

}  // namespace
