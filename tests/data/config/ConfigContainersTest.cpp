// The two configuration containers: load order and log lines, readiness, the failure of one collection,
// and a second start after a reset.
#include <gtest/gtest.h>

#include "data/config/ConfigRepositoryName.h"
#include "data/config/asset/AvatarScriptableConfigDataRepository.h"
#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/economy/MatchConfigDataRepository.h"
#include "data/config/economy/SlotConfigDataRepository.h"
#include "data/config/economy/TrophyConfigDataRepository.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "framework/data/Base64.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;
using framework::ZRepositoryState;

namespace {

// The order is part of the test: it is the order in which the container must load and log. A new
// collection belongs at its loading position, not simply at the end.
const std::vector<std::string> kKeys = {"ProfileConfig",  "CurrencyConfig",
                                        "EnergyConfig",   "MatchConfig",
                                        "BoosterConfig",  "DerbyConfig",
                                        "HorseConfig",    "AIConfig",
                                        "SlotConfig",     "StoreConfig",
                                        "TutorialConfig", "OpponentNameConfig",
                                        "TrophyConfig",   "MobileNotificationConfig"};
// The authored folders in loading order. They come before the collections above, whose records can
// link to them, as a derby does to its board.
const std::vector<std::string> kFolders = {"BoardTile", "Board", "Racer", "Horse", "Avatar"};

// The containers' own lines, in order.
std::vector<std::string> ContainerLines() {
    std::vector<std::string> out;
    // The repositories write to the same channel, so a line is kept only if it begins with a
    // container's name. Starting rfind at position 0 tests just the beginning, which also keeps
    // the second name from matching inside the first.
    for (const auto& text : configtest::ConfigWorld::ChannelTexts())
        if (text.rfind("ScriptableConfigRepositoryContainer", 0) == 0 ||
            text.rfind("ConfigRepositoryContainer", 0) == 0)
            out.push_back(text);
    return out;
}

// Builds the full log from the two tables: a heading for each container, then a Started and a
// Loaded line for each entry. With 5 folders and 14 keys that makes 1 + 10 + 1 + 28 = 40 lines.
// Each Loaded follows its own Started, so the entries are expected one after another and not
// interleaved.
std::vector<std::string> ExpectedLines() {
    std::vector<std::string> lines = {"ScriptableConfigRepositoryContainer: LoadRepositories"};
    for (const auto& f : kFolders) {
        lines.push_back(
            "ScriptableConfigRepositoryContainer: LoadRepositories.Started - Repository: "
            "Data/Config/Scriptable/" +
            f);
        lines.push_back(
            "ScriptableConfigRepositoryContainer: LoadRepositories.Loaded - Repository: "
            "Data/Config/Scriptable/" +
            f);
    }
    // This container puts a dot before LoadRepositories where the other has a colon and a space;
    // the comparison is exact.
    lines.push_back("ConfigRepositoryContainer.LoadRepositories");
    for (const auto& k : kKeys) {
        lines.push_back("ConfigRepositoryContainer.LoadRepositories.Started - Repository: " + k);
        lines.push_back("ConfigRepositoryContainer.LoadRepositories.Loaded - Repository: " + k);
    }
    return lines;
}

// Counts the ready and fail events of both containers from its construction to its destruction.
// Create it before LoadContainers, or the events are missed, and after the ConfigWorld, so that it
// is destroyed first and unsubscribes while the world still stands. The handlers hold this
// object's address, so it must not be copied or moved.
struct Counts {
    int scriptableReady = 0, scriptableFail = 0, configReady = 0, configFail = 0;
    // Held in the order scriptable ready, scriptable fail, config ready, config fail; the
    // destructor relies on the same order.
    framework::ZEventToken tokens[4];
    Counts() {
        auto& s = ScriptableConfigRepositoryContainer::Instance();
        auto& c = ConfigRepositoryContainer::Instance();
        tokens[0] = s.OnReady().Add([this](auto*, framework::ZEventArgs) { ++scriptableReady; });
        tokens[1] = s.OnFail().Add([this](auto*, framework::ZEventArgs) { ++scriptableFail; });
        tokens[2] = c.OnReady().Add([this](auto*, framework::ZEventArgs) { ++configReady; });
        tokens[3] = c.OnFail().Add([this](auto*, framework::ZEventArgs) { ++configFail; });
    }
    // The containers outlive this object, so a handler left behind would write into a destroyed
    // one at the next load.
    ~Counts() {
        ScriptableConfigRepositoryContainer::Instance().OnReady().Remove(tokens[0]);
        ScriptableConfigRepositoryContainer::Instance().OnFail().Remove(tokens[1]);
        ConfigRepositoryContainer::Instance().OnReady().Remove(tokens[2]);
        ConfigRepositoryContainer::Instance().OnFail().Remove(tokens[3]);
    }
};

TEST(ConfigContainersTest, ThePackagedDataLoadsInTableOrder) {
    configtest::ConfigWorld world;
    world.CopyPackaged();
    Counts counts;
    world.LoadContainers();
    EXPECT_TRUE(ScriptableConfigRepositoryContainer::Instance().Ready());
    EXPECT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    EXPECT_EQ(counts.scriptableReady, 1);
    EXPECT_EQ(counts.configReady, 1);
    EXPECT_EQ(counts.scriptableFail + counts.configFail, 0);
    // The comparison of whole lists checks order and completeness together, and fails on an extra
    // line too.
    EXPECT_EQ(ContainerLines(), ExpectedLines());
    EXPECT_TRUE(ConfigRepositoryContainer::Instance().FailedRepositoryNames().empty());
    // The packaged sample holds no problem worth a line.
    EXPECT_EQ(world.ErrorsContaining("Validate"), 0);
    EXPECT_EQ(world.ErrorsContaining(""), 0);
}

TEST(ConfigContainersTest, AMissingTextFailsItsCollectionAloneAndIsNamed) {
    configtest::ConfigWorld world;
    world.CopyPackaged();
    // Removed before the load, so the repository finds neither a saved copy nor the packaged text.
    world.Remove("Data/Config/Serializable/SlotConfig.json");
    Counts counts;
    world.LoadContainers();
    auto& config = ConfigRepositoryContainer::Instance();
    EXPECT_FALSE(config.Ready());
    EXPECT_EQ(counts.configReady, 0);
    EXPECT_EQ(counts.configFail, 1);
    // Equality with a list of one name shows that no other collection was pulled down with it.
    EXPECT_EQ(config.FailedRepositoryNames(), std::vector<std::string>{"SlotConfig"});
    EXPECT_EQ(world.ErrorsContaining(
                  "[SlotConfigDataRepository] - LoadProcess: Error! (Key: "
                  "Data/Config/Serializable/SlotConfig) - Message: The packaged default is missing"),
              1);
    EXPECT_EQ(config.GetRepositoryInfo(config.SlotConfig())->State, ZRepositoryState::Failed);
    // Everything after it still loads, and the log still shows every key.
    EXPECT_EQ(config.GetRepositoryInfo(config.StoreConfig())->State, ZRepositoryState::Succeeded);
    EXPECT_EQ(config.GetRepositoryInfo(config.TrophyConfig())->State, ZRepositoryState::Succeeded);
    EXPECT_TRUE(config.TrophyConfig()->GetTrophyConfigData());
    // The Loaded line is written for SlotConfig too, although it failed. These lines tell that an
    // entry is done, not that it succeeded; for that, ask the state or the list of failed names.
    EXPECT_EQ(ContainerLines(), ExpectedLines());
    EXPECT_FALSE(config.SlotConfig()->GetSlotConfigData());
    // A null repository gives an empty result and not a crash.
    EXPECT_FALSE(config.GetRepositoryInfo(nullptr));
}

TEST(ConfigContainersTest, ABrokenAuthoredAssetFailsItsFolderAloneAndIsNamed) {
    configtest::ConfigWorld world;
    world.CopyPackaged();
    // Overwrites one horse with a Rarity that cannot be read, while the other files of the folder
    // stay good.
    world.Write("Data/Config/Scriptable/Horse/Horse_Beauty.json",
                R"({"Id": "id_horse_beauty", "Rarity": "Mythic"})");
    Counts counts;
    world.LoadContainers();
    auto& scriptable = ScriptableConfigRepositoryContainer::Instance();
    EXPECT_FALSE(scriptable.Ready());
    EXPECT_EQ(counts.scriptableFail, 1);
    EXPECT_EQ(scriptable.FailedRepositoryNames(), std::vector<std::string>{"Data/Config/Scriptable/Horse"});
    EXPECT_EQ(scriptable.HorseScriptableConfig()->State(), ZRepositoryState::Failed);
    EXPECT_EQ(scriptable.AvatarScriptableConfig()->State(), ZRepositoryState::Succeeded);
    // One bad file empties the whole folder's list: the good horses are not offered either, so
    // callers never see half a collection.
    EXPECT_TRUE(scriptable.HorseScriptableConfig()->GetHorseConfigDataList().empty());
}

TEST(ConfigContainersTest, ASecondStartBuildsNewRepositoriesAndLinksFreshRecords) {
    configtest::ConfigWorld world;
    world.CopyPackaged();
    world.LoadContainers();
    auto derby = ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigData("derby_sprint_01");
    ASSERT_TRUE(derby);
    // This cast checks nothing at run time. It holds because derby_sprint_01 is a normal mode
    // derby; for another kind of record it would be undefined behaviour.
    auto board = std::static_pointer_cast<const NormalModeDerbyConfigData>(derby)->BoardConfigData;
    ASSERT_TRUE(board);

    // DeInit drops the repositories, so the getters give null until the next load.
    ConfigRepositoryContainer::Instance().DeInit();
    ScriptableConfigRepositoryContainer::Instance().DeInit();
    EXPECT_FALSE(ConfigRepositoryContainer::Instance().DerbyConfig());
    EXPECT_FALSE(ScriptableConfigRepositoryContainer::Instance().BoardScriptableConfig());
    // Records handed out before stay usable.
    EXPECT_EQ(derby->TotalRaceDistance, 1200);

    world.LoadContainers();
    auto again = ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigData("derby_sprint_01");
    ASSERT_TRUE(again);
    // The old record is still held by derby, so its address cannot have been used again, and a
    // different pointer proves a new record. The same goes for board below.
    EXPECT_NE(again, derby);
    auto newBoard =
        ScriptableConfigRepositoryContainer::Instance().BoardScriptableConfig()->GetBoardConfigData(
            "board_generated_01");
    EXPECT_NE(newBoard, board);
    // The new derby must point to the new board. A link left over from the first start would still
    // look right by its values, so the pointers are compared.
    EXPECT_EQ(std::static_pointer_cast<const NormalModeDerbyConfigData>(again)->BoardConfigData, newBoard);
    const auto& derbies = *ConfigRepositoryContainer::Instance().DerbyConfig()->DataCollection();
    // The count has to match the list after two loads, so it must not add up from one start to the
    // next.
    EXPECT_EQ(derbies.ScriptedDerbyCount,
              static_cast<int>(derbies.ScriptedDerbyDifficultyAIConfigDataList->size()));
}

TEST(ConfigContainersTest, ASavedCopyOfTheSameVersionIsReadInsteadOfThePackagedText) {
    configtest::ConfigWorld world;
    world.CopyPackaged();
    // The saved copy is Base64 text under the path with its .json ending, whereas the error
    // messages name the path without it. Its version equals the packaged one, and the 4 tells
    // which of the two texts was read.
    world.Store().SetString(
        "Data/Config/Serializable/MatchConfig.json",
        framework::Base64::Encode(R"({"Version":"1","MatchConfigData":{"MinTileCountToBlast":4}})"));
    world.LoadContainers();
    EXPECT_EQ(ConfigRepositoryContainer::Instance().MatchConfig()->GetMatchConfigData()->MinTileCountToBlast,
              4);
}

}  // namespace
