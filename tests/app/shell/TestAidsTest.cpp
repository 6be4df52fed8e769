// The executable's windows into a running game, used the way CI uses them: an input script that taps a
// start-up popup's button through the window, a script step that runs out, a malformed script, and the
// event log and scene dump of a start-up into the lobby, and a derby started from the lobby.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "framework/data/Base64.h"
#include "support/engine/TempDir.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using testing_support::TempDir;

struct Outcome {
    int status = -1;
    std::string out, err;
};

class TestAidsExecutable : public ::testing::Test {
protected:
    // The game headless on this test's data folder, 1/50 s a frame unless told.
    // `feed`, a shell command, writes the game's standard input.
    Outcome Start(const std::string& args, const char* frameSeconds = "0.02", const std::string& feed = "") {
        const std::string out = dir / "stdout.txt", err = dir / "stderr.txt";
        std::string cmd = (feed.empty() ? "" : "(" + feed + ") | ") +
                          "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STRIDEMIX_EXE) +
                          "' --headless --fixed-dt " + frameSeconds + " --data-dir '" + (dir / "data") +
                          "' " + args + " >'" + out + "' 2>'" + err + "'";
        int raw = std::system(cmd.c_str());
        Outcome r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = TempDir::Read(out);
        r.err = TempDir::Read(err);
        return r;
    }
    std::string Script(const std::string& text) {
        fs::create_directories(dir.path() / "script");
        const std::string path = dir / "script/steps.txt";
        TempDir::Write(path, text);
        return path;
    }
    // The log's lines, without the mixer's volume lines (every start sets them).
    std::vector<std::string> Events(const std::string& file, bool withTimes = false) {
        std::vector<std::string> out;
        std::istringstream in(TempDir::Read(file));
        for (std::string line; std::getline(in, line);) {
            json j = json::parse(line);
            if (j["event"] == "mixer-volume")
                continue;
            std::string e = j["event"].get<std::string>();
            for (const char* key : {"from", "to", "clip", "name"})
                if (j.contains(key))
                    e += std::string(" ") + key + "=" + j[key].get<std::string>();
            if (withTimes)
                e += " @" + std::to_string(j["frame"].get<long>());
            out.push_back(e);
        }
        return out;
    }
    // A returning player's folder: a first start, then the first tutorial part marked done, so the
    // game opens on the lobby.
    void PastTheFirstTutorial() {
        ASSERT_EQ(Start("--frames 100").status, 0);
        auto store = engine::PreferencesStore::Open(dir / "data/prefs.sqlite3");
        ASSERT_TRUE(store);
        const std::string key = "Data/User/Tutorial.json";
        json tutorial = json::parse(framework::Base64::Decode(store->GetString(key)));
        for (json& part : tutorial["TutorialPartDataList"])
            if (part["Id"] == "Core") {
                part["State"] = "Complete";
                for (json& step : part["StepDataList"])
                    step["State"] = "Complete";
            }
        ASSERT_TRUE(store->SetString(key, framework::Base64::Encode(tutorial.dump())));
        ASSERT_TRUE(store->Save());
    }
    static const json* Object(const json& dump, const std::string& path) {
        for (const json& o : dump["objects"])
            if (o["path"] == path)
                return &o;
        return nullptr;
    }
    TempDir dir;
};

TEST_F(TestAidsExecutable, AScriptTapsTheStartUpPopupsButtonThroughTheWindowAndItsEndEndsTheRun) {
    const std::string script = Script(
        "# the back end fails: the no-internet popup comes up; its Retry button is tapped\n"
        "wait-until InitSceneInitializer/NoInternetPopup/Panel/Button 10\n"
        "dump before\n"
        "tap 540 670\n"
        "wait 0.1\n"
        "screenshot after\n");
    const std::string log = dir / "events.jsonl";
    Outcome r = Start("--simulate backend-fail --input-script '" + script + "' --event-log '" + log + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("NoInternetPopup: retry")) << "the tap reached the button";
    EXPECT_EQ(Events(log), (std::vector<std::string>{
                               "scene from= to=01 - Init", "popup-show name=NoInternetPopup",
                               "popup-hide name=NoInternetPopup", "popup-show name=NoInternetPopup"}))
        << "the retry fails again and the popup comes back";

    // The files land next to the script; the dump shows the button the script aimed at.
    const json before = json::parse(TempDir::Read(dir / "script/before.json"));
    const json* button = Object(before, "InitSceneInitializer/NoInternetPopup/Panel/Button");
    ASSERT_TRUE(button) << before.dump(1);
    EXPECT_EQ((*button)["input"], true);
    EXPECT_EQ((*button)["sortingLayer"], "UI-Popup");
    const json& rect = (*button)["rect"];
    EXPECT_LE(rect[0].get<double>(), 540);
    EXPECT_GE(rect[0].get<double>() + rect[2].get<double>(), 540);
    EXPECT_LE(rect[1].get<double>(), 670);
    EXPECT_GE(rect[1].get<double>() + rect[3].get<double>(), 670);
    EXPECT_EQ((*Object(before, "InitSceneInitializer/NoInternetPopup/Panel/Button/Caption/Face"))["text"],
              "RETRY");
    EXPECT_TRUE(fs::exists(dir.path() / "script/after.png"));
}

TEST_F(TestAidsExecutable, AStepThatWaitsTooLongFailsTheRunWithStatus3AndSaysWhichStep) {
    const std::string script = Script("wait 0.2\n\nwait-until NoSuchScreen 0.5\ndump never\n");
    Outcome r = Start("--input-script '" + script + "' --frames 1000");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_THAT(r.err,
                HasSubstr("stridemix: input script line 3 (wait-until NoSuchScreen 0.5): no active object "
                          "'NoSuchScreen' after 0.5 s"));
    EXPECT_FALSE(fs::exists(dir.path() / "script/never.json"));
}

TEST_F(TestAidsExecutable, AMalformedScriptOrAStrayTestAidFlagIsAUsageError) {
    struct Case {
        std::string args;
        const char* said;
    } cases[] = {
        {"--input-script '" + Script("tap 10 10\n# fine\ndrag 1 2 3\n") + "'",
         "line 3: 'drag' takes X1 Y1 X2 Y2 S"},
        {"--input-script '" + (dir / "missing.txt") + "'", "cannot read the input script"},
        {"--dump-at 5", "--dump-at needs --dump-scene FILE"},
        {"--script-out '" + (dir / "out") + "'", "--script-out needs --input-script FILE"},
        {"--dump-scene x.json --dump-at 0", "--dump-at"},
        {"--event-log ''", "--event-log"},
    };
    for (const Case& c : cases) {
        Outcome r = Start(c.args + " --frames 5");
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.said)) << c.args;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "data/prefs.sqlite3")) << "nothing starts";

    Outcome help = Start("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--dump-scene", "--dump-at", "--event-log", "--input-script", "--script-out"})
        EXPECT_THAT(help.out, HasSubstr(flag));
}

// A tool that picks each step from the last dump feeds the steps on standard input: the game says when it
// is ready for the next and plays the same frames however long the tool takes to answer; the input's end
// ends the run, and a line that is no step ends it naming its line among all read.
TEST_F(TestAidsExecutable, AScriptReadFromStandardInputPlaysTheSameFramesHoweverSlowlyItComes) {
    const std::string out = dir / "live";
    fs::create_directories(out);
    const std::string args = "--input-script - --script-out '" + out + "'";
    Outcome r =
        Start(args, "0.02", "printf 'wait 0.5\\n\\n# the splash\\ndump first\\nwait 0.3\\ndump second\\n'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "input-script: ready\ninput-script: ready\ninput-script: ready\ninput-script: ready\n"
              "input-script: ready\n")
        << "ready before each of the four steps and once more before the input's end";
    const json atOnce = json::parse(TempDir::Read(dir / "live/second.json"));
    EXPECT_TRUE(fs::exists(dir.path() / "live/first.json"));

    fs::remove_all(dir.path() / "data");
    r = Start(
        args, "0.02",
        "echo wait 0.5; sleep 0.4; echo dump first; sleep 0.4; echo wait 0.3; sleep 0.4; echo dump second");
    ASSERT_EQ(r.status, 0) << r.err;
    const json slowly = json::parse(TempDir::Read(dir / "live/second.json"));
    EXPECT_EQ(slowly["frame"], atOnce["frame"]);
    EXPECT_EQ(slowly["time"], atOnce["time"]);
    EXPECT_EQ(slowly["objects"].size(), atOnce["objects"].size());

    r = Start(args + " --frames 1000", "0.02", "printf 'wait 0.1\\n# fine\\ntap 1\\ndump never\\n'");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("input script from standard input, line 3: 'tap' takes X Y"));
    EXPECT_FALSE(fs::exists(dir.path() / "live/never.json"));
}

// A player past the first derby's tutorial: the start goes to the lobby, whose music starts.
TEST_F(TestAidsExecutable, TheEventLogOfAStartUpListsItsScenesAndSoundsInOrderAndADumpShowsTheLobby) {
    PastTheFirstTutorial();
    const std::string log = dir / "events.jsonl", dump = dir / "lobby.json";
    const std::string script = Script("wait-until LobbyView 30\nwait 1\ndump lobby\n");
    Outcome r =
        Start("--input-script '" + script + "' --event-log '" + log + "' --dump-scene '" + dump + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Events(log),
              (std::vector<std::string>{"scene from= to=01 - Init", "scene from=01 - Init to=02 - Lobby",
                                        "sound-start clip=Main_MusicAudioData",
                                        "sound-stop clip=Main_MusicAudioData"}))
        << "the music stops as the game closes";

    const json lobby = json::parse(TempDir::Read(dir / "script/lobby.json"));
    EXPECT_EQ(lobby["scene"], "02 - Lobby");
    // The lobby opens on its Home page, whose first derby card is the Sprint's, over the lobby's backdrop.
    const json* caption = Object(lobby,
                                 "LobbyView/MenuContainer/Viewport/Content/HomeMenuView/DerbyModeItemContent/"
                                 "DerbyModeItemView/ModeCaption/Face");
    ASSERT_TRUE(caption) << lobby.dump(1);
    EXPECT_EQ((*caption)["text"], "Sprint");
    const json* backdrop = Object(lobby, "LobbyView/BackgroundContainer/Background");
    ASSERT_TRUE(backdrop) << lobby.dump(1);
    EXPECT_EQ((*backdrop)["sprite"], "Image_Background_Lobby");
    // Without --dump-at the dump is taken at exit: the frame the script ended the run on.
    EXPECT_EQ(json::parse(TempDir::Read(dump))["frame"], lobby["frame"]);
}

TEST_F(TestAidsExecutable, StartDerbyEntersTheNamedDerbyFromTheSettledLobbyAndRefusesAnUnknownOne) {
    PastTheFirstTutorial();
    const std::string log = dir / "events.jsonl";
    // Left alone, the derby runs to its end on the results screen, whose home button, tapped through the
    // window, leads back to the lobby.
    const std::string script =
        Script("wait-until GameEndView 200\nwait 1\ndump results\ntap 310 108\nwait-until LobbyView 20\n");
    Outcome r = Start(
        "--start-derby derby_sprint_01 --input-script '" + script + "' --event-log '" + log + "'", "0.1");
    ASSERT_EQ(r.status, 0) << r.err;
    const json results = json::parse(TempDir::Read(dir / "script/results.json"));
    ASSERT_TRUE(Object(results, "GameView/GameContainer/GameEndView/GameEndPodiumView/BtnHome"))
        << results.dump(1);
    std::vector<std::string> scenes;
    for (const std::string& e : Events(log))
        if (e.rfind("scene ", 0) == 0)
            scenes.push_back(e);
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "scene from= to=01 - Init", "scene from=01 - Init to=02 - Lobby",
                          "scene from=02 - Lobby to=03 - Game", "scene from=03 - Game to=02 - Lobby"}));

    r = Start("--seconds 5 --start-derby derby_nowhere");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("--start-derby: no derby 'derby_nowhere'"));
}

}  // namespace
