// The start-up as the executable runs it: the progress and phase lines of a fresh start, the popup of a
// failing back end, a start that stops on broken configuration, and product keys kept out of the output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Preferences.h"
#include "framework/data/Base64.h"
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
    RunResult Start(const std::string& args, const std::string& environment = "",
                    const std::string& exe = STRIDEMIX_EXE) {
        const std::string err = dir / "stderr.txt";
        std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " '" + exe +
                          "' --headless --fixed-dt 0.02 --data-dir '" + (dir / "data") + "' " + args +
                          " >/dev/null 2>'" + err + "'";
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
    EXPECT_EQ(Matches(r.err, std::regex("^InitializerManager: (.*)$")),
              (std::vector<std::string>{"StartPhase: PreInit", "CompletePhase: PreInit", "StartPhase: Init",
                                        "CompletePhase: Init"}));
    EXPECT_THAT(r.err, Not(HasSubstr("error: ")));
    // The terminal shows no rich-text markup, and running without product keys is no warning.
    EXPECT_THAT(r.err, Not(HasSubstr("<color=")));
    EXPECT_THAT(r.err, Not(HasSubstr("Initialization failed")));
}

TEST_F(StartupExecutable, TheConsoleGoesToLogTxtAndEachRunKeepsOnlyThePreviousOne) {
    const fs::path data = dir / "data";
    RunResult first = Start("--frames 100");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string firstLog = TempDir::Read(data / "Log.txt");
    // The same lines as the terminal, markup-free.
    EXPECT_EQ(firstLog, first.err);
    EXPECT_THAT(firstLog, HasSubstr("InitializerManager: StartPhase: PreInit\n"));
    EXPECT_FALSE(fs::exists(data / "Log.old.txt"));

    RunResult second = Start("--frames 100");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(TempDir::Read(data / "Log.old.txt"), firstLog);
    EXPECT_EQ(TempDir::Read(data / "Log.txt"), second.err);
    RunResult third = Start("--frames 100");
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(TempDir::Read(data / "Log.old.txt"), second.err) << "only one earlier run is kept";
    // The analytics record is bounded the same way.
    EXPECT_TRUE(fs::exists(data / "analytics.jsonl"));
    EXPECT_TRUE(fs::exists(data / "analytics.old.jsonl"));
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".old.old"))) << entry.path();
}

TEST_F(StartupExecutable, ASecondGameOnTheSameDataFolderSaysItIsInUseAndExitsWithAFailure) {
    fs::create_directories(dir / "data");
    engine::DataFolderLock running;
    ASSERT_TRUE(running.Acquire(dir / "data"));
    RunResult r = Start("--frames 50");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("is in use by another running game"));
    EXPECT_THAT(r.err, HasSubstr(std::to_string(::getpid())));
    // It touched nothing of the running game's.
    EXPECT_FALSE(fs::exists(dir / "data/prefs.sqlite3"));
    EXPECT_FALSE(fs::exists(dir / "data/Log.txt"));
    running.Release();
    r = Start("--frames 50");
    EXPECT_EQ(r.status, 0) << r.err;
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

// The saved collections of a data folder, as stored (Base64 text), read after the game has closed it.
std::map<std::string, std::string> SavedEntries(const fs::path& data) {
    std::map<std::string, std::string> out;
    auto store = engine::PreferencesStore::Open((data / "prefs.sqlite3").string());
    if (!store)
        return out;
    for (const auto& key : store->Keys())
        out[key] = store->GetString(key);
    return out;
}

std::string Decoded(const std::string& base64) {
    return framework::Base64::Decode(base64);
}

TEST_F(StartupExecutable, ABrokenAuthoredHorseStopsTheStartAndLeavesTheSavedHorsesByteForByte) {
    // A player with a stable: one run on the whole installation.
    RunResult r = Start("--frames 100");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto before = SavedEntries(dir / "data");
    ASSERT_TRUE(before.count("Data/User/Horse.json"));

    struct Case {
        const char* what;
        std::function<void(const fs::path& horses)> spoil;
        const char* said;
    } cases[] = {
        {"an unreadable horse file",
         [](const fs::path& horses) { TempDir::Write((horses / "Horse_Fury.json").string(), "{ not json"); },
         "could not be loaded; the installation is incomplete or damaged:\n  Data/Config/Scriptable/Horse: "
         "Authored asset \"Data/Config/Scriptable/Horse/Horse_Fury\": Data DeSerialization Fail! "
         "([json.exception.parse_error.101] parse error at line 1"},
        // No horse at all: the derbies' racers find none of their horses.
        {"no horse manifest", [](const fs::path& horses) { fs::remove(horses / "Manifest.json"); },
         "cannot set up a derby"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir install;
        fs::copy(STRIDEMIX_ASSETS_DIR, install.path(), fs::copy_options::recursive);
        c.spoil(install.path() / "Data/Config/Scriptable/Horse");
        r = Start("--frames 100", "STRIDEMIX_RESOURCES='" + install.path().string() + "'");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_THAT(r.err, HasSubstr("stridemix: the game's configuration "));
        EXPECT_THAT(r.err, HasSubstr(c.said));
        // Nothing of the player's was written back: every entry as it was, none added.
        EXPECT_EQ(SavedEntries(dir / "data"), before);
    }
}

TEST_F(StartupExecutable, AnAssetGroupMissingFromTheInstallIsNamedInsteadOfANoInternetPopup) {
    TempDir install;
    const fs::path built = fs::path(STRIDEMIX_EXE).parent_path();
    fs::copy_file(STRIDEMIX_EXE, install.path() / "stridemix");
    fs::copy(built / "AssetGroups", install.path() / "AssetGroups", fs::copy_options::recursive);
    fs::copy(built / "ContentServer", install.path() / "ContentServer", fs::copy_options::recursive);
    fs::remove_all(install.path() / "AssetGroups/Lobby");
    RunResult r = Start("--frames 200", "", (install.path() / "stridemix").string());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("stridemix: the asset group 'Lobby' is missing"));
    EXPECT_THAT(r.err, HasSubstr((install.path() / "AssetGroups/Lobby").string()));
    EXPECT_THAT(r.err, Not(HasSubstr("ShowNoInternetPopup")));
}

// Quitting saves what the managers hold: here the tutorial's first derby under way, whose step the
// tutorial keeps in memory between its save points.
TEST_F(StartupExecutable, QuittingMidTutorialSavesTheTutorialAsTheGameHeldIt) {
    RunResult r = Start("--frames 400 --log-level debug");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto saved = SavedEntries(dir / "data");
    ASSERT_TRUE(saved.count("Data/User/Tutorial.json"));
    const auto tutorial = nlohmann::json::parse(Decoded(saved.at("Data/User/Tutorial.json")));
    // Eight seconds in, the core part's first step (a save point, four seconds of waiting) is done and a
    // later one, no save point, is under way: only the save at quit writes that.
    const nlohmann::json* core = nullptr;
    for (const auto& part : tutorial.at("TutorialPartDataList"))
        if (part.at("Id") == "Core")
            core = &part;
    ASSERT_TRUE(core) << tutorial.dump();
    EXPECT_EQ(core->at("State"), "InProgress");
    EXPECT_EQ(core->at("StepDataList").at(0).at("State"), "Complete") << core->dump();
    EXPECT_EQ(core->at("StepDataList").at(1).at("State"), "InProgress") << core->dump();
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
