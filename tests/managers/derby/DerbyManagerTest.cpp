// Derby entry: the multiplier cycle, the field of computer opponents (scripted mixes by the player's
// race count, then random mixes of the derby's mode), the entry checks, the booster item each derby
// uses and gives back, and the derby kept until the game scene is left, on the packaged Sprint derby
// "derby_sprint_01" with the tests' own computer racers and difficulty mixes.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ai/AIConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/economy/CurrencyDataRepository.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "data/save/trophy/TrophyDataRepository.h"
#include "managers/EntryManagersWorld.h"
#include "managers/booster/BoosterManager.h"
#include "managers/derby/DerbyManager.h"
#include "managers/derby/PlayLevelPopupData.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"

using framework::Json;

namespace {

// Derby entry is played through with real managers, on configuration replaced before it is loaded.
// The fixture's constructor queues the racers and mixes, a test may add edits of its own, and
// Start then loads the data and starts the managers. Results are read from the DerbyManager's
// current derby and field, the booster count, the save counts, the log and the recorded scene
// requests. A scene change happens only when a test finishes it by hand, so the state before and
// after it can be checked separately.
constexpr const char* kGame = "03 - Game";
constexpr const char* kLobby = "02 - Lobby";

// Builds one racer entry of the AI configuration. Everything but the id and the difficulty is the
// same, so tests can tell racers apart by these two alone.
Json Racer(const std::string& id, const std::string& difficulty) {
    // Json::array is spelled out wherever a list is meant, because the library turns a braced list
    // of string-led pairs into an object.
    return {{"Id", id},
            {"GameMode", "Normal"},
            {"HorseId", "id_horse_beauty"},
            {"InputDurationRollLimit", {{"Min", 1}, {"Max", 2}}},
            {"PossibleStaminaGap", {{"Min", 60}, {"Max", 100}}},
            {"Difficulty", difficulty},
            {"AIDerbyBasedConfigDataList",
             Json::array({{{"LowerDerbyNumber", 0},
                           {"HigherDerbyNumber", 1000},
                           {"BlastLengthRollLimitWhileBehindOfPlayer", {{"Min", 3}, {"Max", 5}}},
                           {"BlastLengthRollLimitWhileInFrontOfPlayer", {{"Min", 2}, {"Max", 4}}},
                           {"AllowedBoosterTypeList", Json::array({0})}}})}};
}

class DerbyManagerTest : public ::testing::Test {
protected:
    // One VeryEasy racer first, two Easy, one Normal and two Hard ones, none VeryHard; three scripted
    // mixes and one random Sprint mix.
    DerbyManagerTest() {
        world.EditConfig("AIConfig", [](Json& j) {
            j["AIConfigDataList"] = Json::array({Racer("ai_veryeasy", "VeryEasy"), Racer("ai_easy", "Easy"),
                                                 Racer("ai_easy_b", "Easy"), Racer("ai_normal", "Normal"),
                                                 Racer("ai_hard", "Hard"), Racer("ai_hard_b", "Hard")});
        });
        world.EditConfig("DerbyConfig", [](Json& j) {
            j["ScriptedDerbyDifficultyAIConfigDataList"] =
                Json::array({{{"Id", "1"}, {"DifficultyAICount", {{"VeryEasy", 3}}}},
                             {{"Id", "2"}, {"DifficultyAICount", {{"Easy", 1}, {"Normal", 2}}}},
                             {{"Id", "3"}, {"DifficultyAICount", {{"VeryHard", 2}}}}});
            j["SprintRandomDerbyDifficultyAIConfigDataList"] =
                Json::array({{{"Id", "sprint_mix"}, {"DifficultyAICount", {{"Easy", 2}, {"Hard", 3}}}}});
        });
    }
    // Configuration edits must be made before this call, since the data is read here. The returned
    // manager belongs to the world's container and lives no longer than it.
    DerbyManager& Start() {
        world.LoadData();
        return *world.StartManagers().Derby();
    }
    // Usable only after Start. The repository hands out the same object each time, so the tests
    // can compare derbies by pointer.
    static std::shared_ptr<const DerbyConfigData> Derby() {
        return ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigData("derby_sprint_01");
    }
    // Sets the statistic that decides which scripted mix is next, so no races need to be run.
    static void SetRaceCount(int n) {
        RepositoryContainer::Instance().Profile()->GetStatData(StatType::RaceCount)->UpdateValue(n);
    }
    // Counts the item that is active at the moment, and needs running managers.
    int ActiveBoosterCount() { return world.Container().Booster()->ActiveBoosterItemData()->Count; }
    // Covers eight repositories, so that comparing two snapshots reveals a save in any of them.
    static std::array<int, 8> SaveCounts() {
        auto& c = RepositoryContainer::Instance();
        return {c.Profile()->SaveCount(),  c.Currency()->SaveCount(), c.Energy()->SaveCount(),
                c.Booster()->SaveCount(),  c.Horse()->SaveCount(),    c.Store()->SaveCount(),
                c.Tutorial()->SaveCount(), c.Trophy()->SaveCount()};
    }

    entrytest::EntryWorld world;
};

TEST_F(DerbyManagerTest, TheMultiplierCyclesOneTwoThreeOneAndEveryPlayLevelPopupOpensAtOne) {
    auto& derby = Start();
    std::vector<int> shown;
    derby.DerbyMultiplierUpdatedEvent.Add(
        [&](DerbyManager*, const DerbyMultiplierUpdatedEventArgs& a) { shown.push_back(a.MultiplierValue); });
    for (int i = 0; i < 3; ++i)
        derby.IncreaseDerbyMultiplier(1);
    derby.IncreaseDerbyMultiplier(2);
    // From 1, three single steps give 2, 3 and, past the top, 1 again; the step of 2 then gives 3.
    // Each change is announced with the value it ends on.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1, 3}));
    EXPECT_EQ(derby.GetDerbyMultiplier(), 3);

    // A derby started after the popup uses the last value shown, until the next popup resets it.
    world.SetCorePartComplete(true);
    derby.ShowPlayLevelPopup(framework::PopupType::Default, Derby());
    EXPECT_EQ(shown.back(), 1);
    derby.IncreaseDerbyMultiplier(1);
    derby.InitiateDerby(Derby());
    world.FinishSceneChange(kLobby, kGame);
    // The popup reset the value to 1 and one step raised it to 2, which must survive both the
    // start of the derby and the scene change.
    EXPECT_EQ(derby.GetDerbyMultiplier(), 2);
    derby.UpdateDerbyMultiplier(DerbyMultiplier::X1);
    EXPECT_EQ(shown.back(), 1);
}

TEST_F(DerbyManagerTest, ThePlayLevelPopupShowsTheCostAtOneTimeTheLowestClassAndTheModesUnlockCount) {
    // The first-run horse uses 20 carrots for a Sprint.
    world.EditFile("Data/Config/Scriptable/Horse/Horse_Prince.json", [](Json& j) {
        for (auto& consume : j["HorseCarrotConsumeData"])
            if (consume["DerbyMode"] == "Sprint")
                consume["CarrotConsume"] = 20;
    });
    auto& derby = Start();
    // The popup needs a host before it is shown, so that the record passed to it can be read back.
    world.HostPopups({"PlayLevelPopup"});
    // Raises the multiplier to 3 before the popup opens. Had the cost been worked out before the
    // reset to 1, it would read 3 * 20 = 60.
    derby.IncreaseDerbyMultiplier(2);
    derby.ShowPlayLevelPopup(framework::PopupType::Default, Derby());
    auto record = world.Popups["PlayLevelPopup"]->DataAs<PlayLevelPopupData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DerbyConfigData, Derby());
    EXPECT_EQ(record->ActiveHorseItemData, world.Container().Horse()->ActiveHorseData());
    EXPECT_EQ(record->LowestAllowedHorseClass, HorseClass::Class1);
    EXPECT_EQ(record->TrophyData, RepositoryContainer::Instance().Trophy()->GetTrophyData());
    // No level of the packaged road grants Sprint, which is open from the start.
    EXPECT_EQ(record->GameModeUnlockTrophyCount, 0);
    EXPECT_EQ(record->DerbyMultiplier, 1);
    // The 20 carrots were written to this horse's file only, so the cost below means something
    // only if this horse is active.
    ASSERT_EQ(record->ActiveHorseItemData->Id, "id_horse_prince");
    EXPECT_EQ(record->MultipliedHorseCarrotConsume, 20);
}

TEST_F(DerbyManagerTest, TheFieldComesFromTheScriptedMixesByRaceCountThenFromTheModesRandomMixes) {
    auto& derby = Start();
    // The field is drawn for the current derby's mode, so the derby is set by hand. This skips
    // InitiateDerby, which would also spend a booster item and ask for a scene.
    derby.CurrentDerbyConfigData = Derby();
    // The race count acts as an index into the scripted mixes: 0 takes the first, 2 the third, and
    // 3 or more falls through to the random mixes.
    struct Case {
        int raceCount;
        const char* mixId;
        std::map<Difficulty, int> field;
    };
    const Case cases[] = {
        {0, "1", {{Difficulty::VeryEasy, 3}}},
        {1, "2", {{Difficulty::Easy, 1}, {Difficulty::Normal, 2}}},
        // No VeryHard racer: the first configured racer (VeryEasy) stands in.
        {2, "3", {{Difficulty::VeryEasy, 2}}},
        // Scripted mixes used up: five opponents, whatever the round's racer count says.
        {3, "sprint_mix", {{Difficulty::Easy, 2}, {Difficulty::Hard, 3}}},
        {40, "sprint_mix", {{Difficulty::Easy, 2}, {Difficulty::Hard, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raceCount);
        SetRaceCount(c.raceCount);
        // Cleared for each row, since two rows expect the same mix id and each must find it logged
        // exactly once.
        world.Console().Clear();
        const auto field = derby.CreateDerbyAIConfigDataList();
        ASSERT_NE(field, nullptr);
        std::map<Difficulty, int> counts;
        std::map<Difficulty, std::set<std::string>> racers;
        for (const auto& racer : *field) {
            // Counts by the racer's own difficulty, not the one the mix asked for. The two
            // VeryHard places of mix "3" therefore appear as two VeryEasy racers.
            ++counts[racer->Difficulty];
            racers[racer->Difficulty].insert(racer->Id);
        }
        EXPECT_EQ(counts, c.field);
        // All opponents of one difficulty share one racer.
        for (const auto& [difficulty, ids] : racers)
            EXPECT_EQ(ids.size(), 1u);
        EXPECT_EQ(
            world.ConsoleLogsContaining(std::string("Selected DerbyDifficultyAI Config Data: ") + c.mixId),
            1);
    }
}

TEST_F(DerbyManagerTest, TheFieldIsShuffledAndTheSameSeedDrawsTheSameField) {
    auto& derby = Start();
    derby.CurrentDerbyConfigData = Derby();
    // Three races use up the three scripted mixes, which leads to the random mix, where both
    // difficulties have a choice of racers.
    SetRaceCount(3);
    auto draw = [&](std::uint64_t seed) {
        // Reseeding right before each draw makes the field depend on the seed alone, not on random
        // numbers used earlier.
        framework::ZExtensions::SeedRng(seed);
        std::vector<std::string> ids;
        const auto field = derby.CreateDerbyAIConfigDataList();
        for (const auto& racer : *field)
            ids.push_back(racer->Id);
        return ids;
    };
    EXPECT_EQ(draw(99), draw(99));
    // The mix lists Easy first; over a few seeds the shuffle puts a Hard racer first at least once, and
    // each difficulty's racer is picked among its two.
    std::set<std::string> firsts, racers;
    // The seeds are fixed, so the twenty draws give the same result on every run.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        auto ids = draw(seed);
        firsts.insert(ids.front());
        racers.insert(ids.begin(), ids.end());
    }
    EXPECT_TRUE(firsts.count("ai_hard") || firsts.count("ai_hard_b"));
    // A draw holds one Easy and one Hard racer, so all four ids can appear only if the choice
    // differs between seeds.
    EXPECT_EQ(racers, (std::set<std::string>{"ai_easy", "ai_easy_b", "ai_hard", "ai_hard_b"}));
}

TEST_F(DerbyManagerTest, AMixWithoutCountsIsLoggedAndReplacedByRacerCountLessOneRandomOpponents) {
    // Replaces the three mixes set by the constructor with one that has an id but no counts. A new
    // player has run no races, so this mix is the one selected.
    world.EditConfig("DerbyConfig", [](Json& j) {
        j["ScriptedDerbyDifficultyAIConfigDataList"] = Json::array({{{"Id", "1"}}});
    });
    auto& derby = Start();
    derby.CurrentDerbyConfigData = Derby();
    const auto mark = world.Mark();
    const auto field = derby.CreateDerbyAIConfigDataList();
    // RacerCount includes the player, so one fewer opponent is needed to fill the round.
    EXPECT_EQ(static_cast<int>(field->size()), Derby()->RoundConfigDataList.front()->RacerCount - 1);
    EXPECT_EQ(
        world.ManagerLinesSince(mark),
        std::vector<std::string>{"DerbyManager: CreateDerbyAIConfigDataList: DifficultyAICount is NULL!"});
}

TEST_F(DerbyManagerTest, WithNoComputerRacerConfiguredTheFieldIsEmptyAndLogged) {
    auto& derby = Start();
    // Emptied after the managers have started, which works because the field is built from the
    // repository's current list at each call.
    ConfigRepositoryContainer::Instance().AIConfig()->DataCollection()->AIConfigDataList.clear();
    derby.CurrentDerbyConfigData = Derby();
    const auto mark = world.Mark();
    const auto field = derby.CreateDerbyAIConfigDataList();
    // The result is an empty list and not null, so callers can go through it without a check.
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->empty());
    EXPECT_EQ(world.ManagerLinesSince(mark),
              std::vector<std::string>{
                  "DerbyManager: CreateDerbyAIConfigDataList: AINormalModeConfigDataList is empty!"});

    // A derby can still be entered; the game mode gets an empty field rather than a crash.
    world.SetCorePartComplete(true);
    derby.InitiateDerby(Derby());
    EXPECT_TRUE(derby.AllowStartDerby());
    EXPECT_TRUE(derby.CurrentDerbyAIConfigDataList->empty());
}

TEST_F(DerbyManagerTest, TheChecksThatRefuseEntryChangeNothing) {
    auto& derby = Start();
    world.SetCorePartComplete(true);
    auto& managers = world.Container();
    auto horse = managers.Horse()->ActiveHorseData();
    ASSERT_NE(horse, nullptr);
    // The first derby in the list, changed in place by one of the cases. The repository hands out
    // this same object, so the managers see the change at once.
    auto config = ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigDataList().front();
    // A copy, because the case overwrites the list and must be able to restore it.
    const auto classes = config->AllowedHorseClassList;

    // Arrange breaks a single entry condition and undo restores it, so each case starts with the
    // other conditions met.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const int carrots = horse->GetConditionData(HorseConditionType::Carrot)->Value;
    const Case cases[] = {
        {"mode locked",
         [&] { managers.Profile()->SetDerbyModeState(DerbyMode::Sprint, DerbyModeState::Inactive); },
         [&] { managers.Profile()->SetDerbyModeState(DerbyMode::Sprint, DerbyModeState::Active); }},
        {"class not allowed",
         [&] {
             // Allows only a class the active horse does not have: Class1 for a Class4 horse,
             // Class4 for any other.
             config->AllowedHorseClassList = {horse->ConfigData->HorseClass == HorseClass::Class4
                                                  ? HorseClass::Class1
                                                  : HorseClass::Class4};
         },
         [&] { config->AllowedHorseClassList = classes; }},
        {"too few carrots",
         [&] { managers.Horse()->UpdateActiveHorseCondition(HorseConditionType::Carrot, 0); },
         [&] { managers.Horse()->UpdateActiveHorseCondition(HorseConditionType::Carrot, carrots); }},
        {"no booster item",
         [&] { managers.Booster()->UpdateBoosterItemAmount(BoosterType::Firecrackers, 0, false); },
         [&] { managers.Booster()->UpdateBoosterItemAmount(BoosterType::Firecrackers, 3, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Taken after arrange, whose own changes may save and must not count against the checks.
        const auto saves = SaveCounts();
        const int boosters = ActiveBoosterCount();
        const bool modeActive =
            managers.Profile()->GetDerbyModeState(config->DerbyMode) == DerbyModeState::Active;
        // This one call answers for two of the cases, the horse's class and its carrots.
        const bool horseAllowed = managers.Horse()->AllowEnterGame(config);
        const bool boosterAllowed = managers.Booster()->AllowPlayWithActiveBoosterItem();
        // Exactly the one check of the case refuses.
        EXPECT_EQ(int(!modeActive) + int(!horseAllowed) + int(!boosterAllowed), 1);
        // The booster condition is also put to InitiateDerby itself, which must turn the entry
        // down without saving, setting a derby or asking for a scene. The other cases stop at the
        // checks.
        if (!boosterAllowed)
            derby.InitiateDerby(config);
        EXPECT_EQ(SaveCounts(), saves);
        EXPECT_EQ(ActiveBoosterCount(), boosters);
        EXPECT_EQ(derby.CurrentDerbyConfigData, nullptr);
        EXPECT_TRUE(world.SceneRequests.empty());
        // Without it the next case would find two conditions broken and the sum above would be 2.
        c.undo();
    }
}

TEST_F(DerbyManagerTest, EnteringADerbySpendsOneBoosterItemAndAFirstPlaceGivesItBackAfterTheCoreTutorial) {
    auto& derby = Start();
    auto& boosters = *world.Container().Booster();
    // While the first tutorial derby is not done, the tutorial's derby is played whatever was chosen.
    derby.InitiateDerby(Derby());
    EXPECT_EQ(derby.CurrentDerbyConfigData,
              ConfigRepositoryContainer::Instance().TutorialConfig()->GetCoreTutorialDerbyConfigData());
    // Entry takes one of the three items a new player holds, in the tutorial's derby too.
    EXPECT_EQ(ActiveBoosterCount(), 2);
    // Before the core tutorial is complete the refill gives nothing back, so the count stays at 2.
    boosters.RefillBoosterItemForPlayDerby();
    EXPECT_EQ(ActiveBoosterCount(), 2);

    // Leaving the game scene ends the first derby, so the next entry starts from the lobby.
    // Clearing the requests then leaves only those of the second entry to compare.
    world.FinishSceneChange(kGame, kLobby);
    world.SceneRequests.clear();
    world.SetCorePartComplete(true);
    derby.InitiateDerby(Derby());
    EXPECT_EQ(derby.CurrentDerbyConfigData, Derby());
    // No race has been recorded yet, so the first scripted mix applies, with its three VeryEasy
    // opponents.
    EXPECT_EQ(derby.CurrentDerbyAIConfigDataList->size(), 3u);
    EXPECT_TRUE(derby.AllowStartDerby());
    EXPECT_EQ(ActiveBoosterCount(), 1);
    EXPECT_EQ(world.SceneRequests, (std::vector<entrytest::EntryWorld::SceneRequest>{{kGame, false}}));
    EXPECT_EQ(world.ConsoleLogsContaining("Selected Derby Config Data: derby_sprint_01"), 1);
    boosters.RefillBoosterItemForPlayDerby();
    // Entry took the count from 2 to 1, and with the tutorial complete the refill brings it back
    // to 2.
    EXPECT_EQ(ActiveBoosterCount(), 2);
}

TEST_F(DerbyManagerTest, TheNextDerbyStartsInPlaceInTheGameSceneAndTheDerbyIsForgottenWhenTheSceneIsLeft) {
    auto& derby = Start();
    world.SetCorePartComplete(true);
    derby.InitiateDerby(Derby());
    world.FinishSceneChange(kLobby, kGame);
    ASSERT_EQ(derby.CurrentDerbyConfigData, Derby());
    // Holding on to the first field keeps its memory in use, so a new field can't get the same
    // address and the later comparison by pointer is reliable.
    const auto firstField = derby.CurrentDerbyAIConfigDataList;

    int requested = 0;
    derby.StartDerbyRequestedEvent.Add([&](DerbyManager*, const framework::ZEventArgs&) { ++requested; });
    derby.StartNextDerby();
    EXPECT_EQ(requested, 1);
    // Two entries have been paid for, the first and the one in place: 3 - 1 - 1 = 1.
    EXPECT_EQ(ActiveBoosterCount(), 1);
    // The single request is still the one from the first entry; in the game scene an event asks
    // for the restart.
    EXPECT_EQ(world.SceneRequests.size(), 1u);
    EXPECT_EQ(derby.CurrentDerbyConfigData, Derby());
    EXPECT_NE(derby.CurrentDerbyAIConfigDataList, firstField);

    // Only asks for the lobby. The derby is dropped when the scene change is finished below, so
    // both steps are needed before AllowStartDerby refuses.
    derby.EndCurrentDerby();
    EXPECT_EQ(world.SceneRequests.back(), (entrytest::EntryWorld::SceneRequest{kLobby, false}));
    world.FinishSceneChange(kGame, kLobby);
    const auto mark = world.Mark();
    EXPECT_FALSE(derby.AllowStartDerby());
    EXPECT_EQ(world.ManagerLinesSince(mark),
              std::vector<std::string>{"DerbyManager: AllowStartDerby: CurrentDerbyConfigData is  NULL!"});

    // With no derby left to repeat, a next derby spends nothing and goes nowhere.
    derby.StartNextDerby();
    EXPECT_EQ(ActiveBoosterCount(), 1);
    // The two requests are the game scene from the first entry and the lobby from its end.
    EXPECT_EQ(world.SceneRequests.size(), 2u);
    EXPECT_EQ(requested, 1);
}

TEST_F(DerbyManagerTest, TheTutorialDerbyIsSetUpWithoutSpendingABoosterOrChangingTheScene) {
    auto& derby = Start();
    // Sets the tutorial's derby and its field as the current ones, enough for AllowStartDerby to
    // agree. The three booster items stay untouched, unlike with InitiateDerby, which takes one
    // even for the tutorial's derby.
    derby.InitiateTutorialDerby();
    EXPECT_EQ(derby.CurrentDerbyConfigData,
              ConfigRepositoryContainer::Instance().TutorialConfig()->GetCoreTutorialDerbyConfigData());
    EXPECT_TRUE(derby.AllowStartDerby());
    EXPECT_EQ(ActiveBoosterCount(), 3);
    EXPECT_TRUE(world.SceneRequests.empty());
    EXPECT_TRUE(world.Store().HasKey("Tutorial_Begin"));
}

}  // namespace
