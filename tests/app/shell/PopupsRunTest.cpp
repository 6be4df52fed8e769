// Popups in the running game, driven through the window: the race's settings popup switches the music
// off in the middle of a derby and leaves the derby from its confirmation, and after a restart the music
// is still off in the store, in the mixer and on the popup's switch; in the lobby the trophy road opens
// from the trophy counter and the player is renamed by typing in the profile popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "framework/data/Base64.h"
#include "support/engine/TempDir.h"

namespace {

using nlohmann::json;
using testing_support::TempDir;

// Canvas points (1080 x 1920, y up) of what the scripts tap: the gameplay screen's settings button, the
// popup's music switch, its leave button and the confirmation's leave button.
constexpr const char* kOpenSettings = "tap 990 1690\n";
constexpr const char* kMusicSwitch = "tap 812 1220\n";
constexpr const char* kLeaveRace = "tap 540 590\n";
constexpr const char* kConfirmLeave = "tap 350 590\n";
// Into a derby from the lobby and past its line-up.
constexpr const char* kIntoTheRace = "wait-until LobbyView 30\nwait-until GameView 30\nwait 12\n";
constexpr const char* kPopupPath = "GameView/PopupContainer/ActivePopups/GameplaySettingsPopup";

class PopupsRun : public ::testing::Test {
protected:
    int Start(const std::string& script, const std::string& log, bool derby = true) {
        const std::string path = dir / ("script-" + std::to_string(++runs) + ".txt");
        TempDir::Write(path, script);
        const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STRIDEMIX_EXE) +
                                "' --headless --fixed-dt 0.02 --data-dir '" + (dir / "data") + "' " +
                                (derby ? "--start-derby derby_sprint_01 " : "") + "--input-script '" + path +
                                "' --script-out '" + dir.path().string() + "' --event-log '" + log + "' >'" +
                                (dir / "out.txt") + "' 2>'" + (dir / "err.txt") + "'";
        const int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // A first start, then the first tutorial part marked done, so the game opens on the lobby; with
    // everyPart the lobby's own tutorial steps are done too, so nothing there holds the taps.
    void PastTheFirstTutorial(bool everyPart = false) {
        const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STRIDEMIX_EXE) +
                                "' --headless --fixed-dt 0.02 --frames 100 --data-dir '" + (dir / "data") +
                                "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        auto store = engine::PreferencesStore::Open(dir / "data/prefs.sqlite3");
        ASSERT_TRUE(store);
        const std::string key = "Data/User/Tutorial.json";
        json tutorial = json::parse(framework::Base64::Decode(store->GetString(key)));
        for (json& part : tutorial["TutorialPartDataList"])
            if (everyPart || part["Id"] == "Core") {
                part["State"] = "Complete";
                for (json& step : part["StepDataList"])
                    step["State"] = "Complete";
            }
        ASSERT_TRUE(store->SetString(key, framework::Base64::Encode(tutorial.dump())));
        ASSERT_TRUE(store->Save());
    }
    int StoredMusic() {
        auto store = engine::PreferencesStore::Open(dir / "data/prefs.sqlite3");
        return store ? store->GetInt("Music", -1) : -2;
    }
    // The music group's volumes in the order the log has them.
    static std::vector<double> MusicVolumes(const std::string& log) {
        std::vector<double> out;
        std::istringstream in(TempDir::Read(log));
        for (std::string line; std::getline(in, line);) {
            const json j = json::parse(line);
            if (j["event"] == "mixer-volume" && j["group"] == "Music")
                out.push_back(j["db"].get<double>());
        }
        return out;
    }
    static std::vector<std::string> Lines(const std::string& log, const std::string& event) {
        std::vector<std::string> out;
        std::istringstream in(TempDir::Read(log));
        for (std::string line; std::getline(in, line);) {
            const json j = json::parse(line);
            if (j["event"] == event)
                out.push_back(j.contains("name") ? j["name"].get<std::string>()
                                                 : j.value("from", "") + ">" + j.value("to", ""));
        }
        return out;
    }
    const json& Dump(const std::string& name) {
        auto it = dumps.find(name);
        if (it == dumps.end())
            it = dumps.emplace(name, json::parse(TempDir::Read(dir / (name + ".json")))).first;
        return it->second;
    }
    const json* Find(const std::string& dumpName, const std::string& path) {
        for (const json& o : Dump(dumpName)["objects"])
            if (o["path"] == path)
                return &o;
        return nullptr;
    }
    bool Active(const std::string& dumpName, const std::string& path) {
        return Find(dumpName, path) != nullptr;
    }
    json SavedProfile() {
        auto store = engine::PreferencesStore::Open(dir / "data/prefs.sqlite3");
        return store ? json::parse(framework::Base64::Decode(store->GetString("Data/User/Profile.json")))
                     : json();
    }
    int QuitsSent() {
        int n = 0;
        for (const char* file : {"data/analytics.jsonl", "data/analytics.old.jsonl"}) {
            std::istringstream in(TempDir::Read(dir / file));
            for (std::string line; std::getline(in, line);)
                n += line.find("\"Derby_Finish_Type\":\"Quit\"") != std::string::npos ? 1 : 0;
        }
        return n;
    }

    TempDir dir;
    int runs = 0;
    std::map<std::string, json> dumps;
};

TEST_F(PopupsRun, MusicSwitchedOffMidRaceStaysOffAfterLeavingTheDerbyAndRestarting) {
    PastTheFirstTutorial();
    ASSERT_EQ(StoredMusic(), -1) << "never stored: on";

    const std::string first = dir / "first.jsonl";
    const std::string script = std::string(kIntoTheRace) + kOpenSettings +
                               "wait-until GameplaySettingsPopup 5\nwait 1\n" + kMusicSwitch +
                               "wait 0.5\ndump switched\n" + kLeaveRace +
                               "wait-until ConfirmationContainer 3\nwait 0.5\n" + kConfirmLeave +
                               "wait-until LobbyView 30\nwait 1\n";
    ASSERT_EQ(Start(script, first), 0) << TempDir::Read(dir / "err.txt");
    EXPECT_TRUE(Active("switched", std::string(kPopupPath) + "/Card/SettingsContainer/Music/OffMarker"));
    EXPECT_FALSE(Active("switched", std::string(kPopupPath) + "/Card/SettingsContainer/SFX/OffMarker"));
    const std::vector<double> volumes = MusicVolumes(first);
    ASSERT_GE(volumes.size(), 2u);
    EXPECT_EQ(volumes.front(), 0.0) << "on at the start";
    EXPECT_EQ(volumes.back(), -80.0) << "the switch re-applied the mixer";
    EXPECT_EQ(StoredMusic(), 0);
    EXPECT_EQ(Lines(first, "scene"),
              (std::vector<std::string>{">01 - Init", "01 - Init>02 - Lobby", "02 - Lobby>03 - Game",
                                        "03 - Game>02 - Lobby"}));
    EXPECT_EQ(QuitsSent(), 1) << "the derby was left once";

    const std::string second = dir / "second.jsonl";
    ASSERT_EQ(Start(std::string(kIntoTheRace) + kOpenSettings +
                        "wait-until GameplaySettingsPopup 5\nwait 1\ndump again\n",
                    second),
              0)
        << TempDir::Read(dir / "err.txt");
    const std::vector<double> after = MusicVolumes(second);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), -80.0) << "the mixer starts with the music off";
    EXPECT_TRUE(Active("again", std::string(kPopupPath) + "/Card/SettingsContainer/Music/OffMarker"));
    EXPECT_EQ(StoredMusic(), 0);
}

TEST_F(PopupsRun, TheLobbyOpensTheTrophyRoadAndTheProfilePopupWhereTypingRenamesThePlayer) {
    PastTheFirstTutorial(true);
    const std::string log = dir / "lobby.jsonl";
    // The trophy counter, the road's close button, the profile item, the profile popup's edit button.
    std::string script =
        "wait-until LobbyView 30\nwait 3\ntap 955 1825\nwait-until TrophyProgressPopup 5\nwait 1\ndump road\n"
        "drag 540 1300 540 500 0.6\nwait 1\ndump dragged\ntap 980 1840\nwait 1\ntap 95 1825\nwait-until "
        "ProfilePopup 5\nwait 1\ntap 910 1545\nwait 0.5\n";
    for (int i = 0; i < 12; ++i)
        script += "key Backspace\n";
    // Pasted in one piece, with characters a name may not hold: the field keeps the letters and digits.
    script += "text \"Rider 77!\"\nwait 0.3\nkey Return\nwait 0.5\ndump renamed\n";
    ASSERT_EQ(Start(script, log, false), 0) << TempDir::Read(dir / "err.txt");
    EXPECT_EQ(Lines(log, "popup-show"), (std::vector<std::string>{"TrophyProgressPopup", "ProfilePopup"}));
    EXPECT_EQ(Lines(log, "popup-hide"), std::vector<std::string>{"TrophyProgressPopup"});

    // The road opens at the first level (10 trophies), the lowest row, and shows the levels above it.
    std::vector<std::string> totals;
    for (const json& o : Dump("road")["objects"])
        if (o["path"].get<std::string>().find("TrophyProgressPopup/ScrollRect/Viewport/Content/") !=
                std::string::npos &&
            o["path"].get<std::string>().find("/TxtTrophyValue/Face") != std::string::npos)
            totals.push_back(o.value("text", ""));
    EXPECT_THAT(totals, ::testing::Contains("10"));
    EXPECT_THAT(totals, ::testing::Contains("20"));
    // A drag down over the rows brings the higher levels in.
    const std::string content =
        "LobbyView/PopupContainer/ActivePopups/TrophyProgressPopup/ScrollRect/Viewport/Content";
    const json* opened = Find("road", content);
    const json* dragged = Find("dragged", content);
    ASSERT_TRUE(opened && dragged);
    EXPECT_LT((*dragged)["rect"][1].get<double>(), (*opened)["rect"][1].get<double>() - 300);

    const json profile = SavedProfile();
    EXPECT_EQ(profile["ProfileData"]["Name"], "Rider77");
    EXPECT_EQ(profile["ProfileData"]["PlayerNameUpdateCount"], 1);
    const json* field =
        Find("renamed", "LobbyView/PopupContainer/ActivePopups/ProfilePopup/Card/IfPlayerName/Text");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->value("text", ""), "Rider77") << "the field shows the new name";
}

}  // namespace
