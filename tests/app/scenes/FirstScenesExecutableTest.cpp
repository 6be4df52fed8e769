// The first scenes as the executable reaches them: the remote group downloaded once, the scene's group
// loaded before the switch, the game scene one second after the last start-up step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/engine/TempDir.h"

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::TempDir;

class FirstScenesExecutable : public ::testing::Test {
protected:
    // Runs the game headless on the same data folder, 1/50 s a frame; its console lines.
    std::vector<std::string> Run(const std::string& args) {
        const std::string err = dir / "stderr.txt";
        std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + STRIDEMIX_EXE +
                          "' --headless --fixed-dt 0.02 --data-dir '" + (dir / "data") + "' " + args +
                          " >/dev/null 2>'" + err + "'";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << TempDir::Read(err);
        std::vector<std::string> lines;
        std::istringstream in(TempDir::Read(err));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static std::vector<std::string> Matching(const std::vector<std::string>& lines,
                                             const std::string& pattern) {
        std::vector<std::string> out;
        const std::regex re(pattern);
        for (const auto& line : lines) {
            std::smatch m;
            if (std::regex_search(line, m, re))
                out.push_back(m.size() > 1 ? m[1].str() : line);
        }
        return out;
    }
    TempDir dir;
};

TEST_F(FirstScenesExecutable, AFreshStartDownloadsOnceAndOpensTheTutorialDerbyOneSecondAfterTheLastStep) {
    const auto first = Run("--seconds 5 --log-level debug");
    // Growing progress of the one remote group, then the start goes on.
    const auto downloaded = Matching(first, "^AddressableAssetAdapter: downloaded (\\d+) of");
    ASSERT_GE(downloaded.size(), 3u);
    for (std::size_t i = 1; i < downloaded.size(); ++i)
        EXPECT_GT(std::stoll(downloaded[i]), std::stoll(downloaded[i - 1]));
    EXPECT_THAT(Matching(first, "^AddressableAssetAdapter: downloading (.*)$"), ElementsAre("Remote_Common"));

    // The scene's group is loaded before the switch, and the change completes from the init scene.
    const auto scenes = Matching(first, "^((PresentationLayer|ResourceService): [^(]*)");
    EXPECT_THAT(scenes, ElementsAre("PresentationLayer: first scene 03 - Game in 1 s ",
                                    "PresentationLayer: 01 - Init -> 03 - Game ",
                                    "ResourceService: Game loaded", "PresentationLayer: 03 - Game is active ",
                                    "PresentationLayer: change completed "));
    EXPECT_THAT(Matching(first, "change completed \\((.*)\\)$"), ElementsAre("01 - Init, 03 - Game"));
    // One second after the chain's last step (which follows the choice in the same call), to the frame.
    const auto chosen = Matching(first, "^PresentationLayer: first scene .* \\(at ([0-9.]+) s\\)");
    const auto changed = Matching(first, "^PresentationLayer: 01 - Init -> .* \\(at ([0-9.]+) s\\)");
    ASSERT_EQ(chosen.size(), 1u);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_NEAR(std::stod(changed[0]) - std::stod(chosen[0]), 1.0, 0.025);
    const auto chosenAt = std::find_if(first.begin(), first.end(), [](const std::string& l) {
        return l.rfind("PresentationLayer: first", 0) == 0;
    });
    ASSERT_NE(chosenAt, first.end());
    EXPECT_EQ(*(chosenAt + 1), "Loading progress: 100");
    EXPECT_THAT(first, Not(::testing::Contains(HasSubstr("error: "))));

    // A second start finds the group in the cache.
    const auto second = Run("--seconds 4");
    EXPECT_TRUE(Matching(second, "^AddressableAssetAdapter: download").empty());
    EXPECT_THAT(Matching(second, "^PresentationLayer: (01 - Init -> [^ ]+ - [A-Za-z]+)"),
                ElementsAre("01 - Init -> 03 - Game"));
}

}  // namespace
