// The saved profile: the upgrades of older saves (each keeping the player's name, level and statistics
// even when the save lacks a piece), the lookups and the level and statistic arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/profile/ProfileDataRepository.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;

namespace {

// The console lines checked below begin with this name. They are compared as text, so a change to
// the wording of the messages has to be made here as well.
constexpr const char* kConverter = "ProfileDataRepositoryCollection_v3_GameSettingsDataConverter";

// Builds a statistics list in the order given, which matters because the tests compare the order
// too. Starting from an array makes an empty list come out as [] and not as null.
Json Stats(std::initializer_list<std::pair<const char*, int>> stats) {
    Json list = Json::array();
    for (auto [type, value] : stats)
        list.push_back({{"Type", type}, {"Value", value}});
    return list;
}

// The packaged profile of these tests.
Json Default() {
    // Version "4" is where every load in these tests ends. The name, level and counts differ from
    // those of the older save below, so each result shows which of the two it came from: Rider at
    // level 1 or Mara at level 7.
    return {{"Version", "4"},
            {"ProfileData",
             {{"Name", "Rider"},
              {"PlayerNameUpdateCount", 0},
              {"LevelData", {{"Level", 1}, {"Experience", 0}}},
              {"StatDataList", Stats({{"RaceCount", 0}, {"WinCount", 0}, {"LoseCount", 0}})},
              {"GameSettingsData",
               {{"DerbyModeSettingsData", {{"DerbyModeStateMap", {{"Sprint", 0}, {"GrandPrix", 0}}}}},
                {"FeatureSettingsData", {{"FeatureStateMap", {{"Multiplier", 0}}}}},
                {"AvatarSetSettingsData", {{"AvatarSetUnlockStateDict", {{"id_avatar_set_01", true}}}}}}},
              {"AvatarData", {{"AvatarId", "id_avatar_01"}}}}}};
}

// A player's profile as older versions wrote it: the derby-mode unlocks under their old names.
Json OldSave(const std::string& version) {
    // Only the version varies; the content is the same for each. One derby state is a number and
    // the other a name, LoseCount and the feature unlocks are absent, and the avatar set is locked
    // where the packaged profile has it unlocked.
    return {{"Version", version},
            {"ProfileData",
             {{"Name", "Mara"},
              {"PlayerNameUpdateCount", 2},
              {"LevelData", {{"Level", 7}, {"Experience", 40}}},
              {"StatDataList", Stats({{"RaceCount", 12}, {"WinCount", 5}})},
              {"GameSettingsData",
               {{"GameModeSettingsData", {{"GameModeStateMap", {{"Sprint", 1}, {"Stake", "Active"}}}}},
                {"AvatarSetSettingsData", {{"AvatarSetUnlockStateDict", {{"id_avatar_set_01", false}}}}}}},
              {"AvatarData", {{"AvatarId", "id_avatar_01"}}}}}};
}

class ProfileDataRepositoryTest : public ::testing::Test {
protected:
    savetest::SaveWorld world;

    void SetUp() override {
        world.WriteDefault("Profile", Default());
        configtest::ConfigWorld::LoadContainers();
    }

    // Without a saved profile the store is left as it is, so in a new world the packaged profile
    // is what gets loaded.
    std::unique_ptr<ProfileDataRepository> Load(const std::optional<Json>& saved) {
        if (saved)
            world.WriteSaved("Profile", *saved);
        auto repository = world.Repository<ProfileDataRepository>("Profile");
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        // A successful load is not proof enough: a save that had to be set aside could still end
        // in a usable packaged profile. Checking for the set-aside copy tells the two outcomes
        // apart.
        EXPECT_FALSE(world.Store().HasKey("Data/User/Profile.json.corrupt"))
            << "the saved profile was dropped";
        return repository;
    }

    // Copies the statistics into plain pairs, in list order, so that a failed comparison prints
    // readable names and values. The list must be present, because it is dereferenced without a
    // check.
    static std::vector<std::pair<std::string, int>> StatList(const ProfileDataRepository& repository) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& stat : *repository.GetProfileData()->StatDataList)
            out.emplace_back(framework::EnumCodec::Name(stat->Type), stat->Value);
        return out;
    }

    // Gives each mode with its state as a number, where 1 is an active mode and 0 an inactive one.
    // The settings and their map must both be present.
    static std::vector<std::pair<std::string, int>> DerbyModes(const ProfileDataRepository& repository) {
        std::vector<std::pair<std::string, int>> out;
        for (auto [mode, state] : *repository.GetDerbyModeSettingsData()->DerbyModeStateMap)
            out.emplace_back(framework::EnumCodec::Name(mode), static_cast<int>(state));
        return out;
    }
};

TEST_F(ProfileDataRepositoryTest, ASaveWithoutVersionRunsEveryStepAndKeepsThePlayersProfile) {
    // An empty version counts as the oldest one, so the save passes through all the upgrades and
    // the player's values have to survive each of them.
    auto repository = Load(OldSave(""));
    EXPECT_EQ(repository->DataCollection()->Version, "4");
    auto profile = repository->GetProfileData();
    EXPECT_EQ(profile->Name, "Mara");
    EXPECT_EQ(profile->PlayerNameUpdateCount, 2);
    EXPECT_EQ(repository->GetLevelData()->Level, 7);
    EXPECT_EQ(repository->GetLevelData()->Experience, 40);
    // Statistics the player had keep their values; the kinds it lacked join in the packaged order.
    EXPECT_EQ(StatList(*repository), (std::vector<std::pair<std::string, int>>{
                                         {"RaceCount", 12}, {"WinCount", 5}, {"LoseCount", 0}}));
    // The old unlocks, for the modes the game still has, over the packaged map.
    EXPECT_EQ(DerbyModes(*repository),
              (std::vector<std::pair<std::string, int>>{{"Sprint", 1}, {"GrandPrix", 0}}));
    // The save holds 1 for Sprint and "Active" for Stake, and both are logged as Active, so both
    // forms are understood. Stake is logged although it does not reach the resulting map.
    EXPECT_TRUE(
        world.Console().Contains(std::string(kConverter) + ": ReadJson: derbyModeStateMap: Sprint - Active"));
    EXPECT_TRUE(
        world.Console().Contains(std::string(kConverter) + ": ReadJson: derbyModeStateMap: Stake - Active"));
    // The packaged profile has this set unlocked and the save has it locked; the player's state
    // wins. The feature below is the other way round: the save lacks it, so the packaged state is
    // used.
    EXPECT_FALSE(repository->GetAvatarSetState("id_avatar_set_01"));
    EXPECT_EQ(repository->GetFeatureState(FeatureType::Multiplier), FeatureState::Inactive);
    // The level rule and the avatar are linked.
    repository->GetLevelData()->IncreaseExperience(260);
    // The saved 40 points and the 260 added make 300, which pays for three levels, from 7 to 10,
    // with nothing left over. Without the linked level rule the level could not have moved.
    EXPECT_EQ(repository->GetLevelData()->Level, 10);
    EXPECT_EQ(repository->GetLevelData()->Experience, 0);
    ASSERT_TRUE(repository->GetAvatarData()->AvatarConfigData);
    EXPECT_EQ(repository->GetAvatarData()->AvatarConfigData->Id, "id_avatar_01");
}

TEST_F(ProfileDataRepositoryTest, ASaveMissingAPieceLoadsWithThePackagedPieceAndKeepsTheRest) {
    // One incomplete save and what the load should make of it. An empty consoleLine means that no
    // message is checked, and the name "Rider" marks the case in which the whole packaged profile
    // is used.
    struct Case {
        const char* what;
        Json saved;
        std::string name;
        int level;
        std::vector<std::pair<std::string, int>> derbyModes;
        std::string consoleLine = {};
    };
    std::vector<Case> cases;
    {
        Json noProfile = {{"Version", "1"}};
        cases.push_back(
            {"version 1 without a profile", noProfile, "Rider", 1, {{"Sprint", 0}, {"GrandPrix", 0}}});
    }
    {
        // Without any game settings there are no old unlocks to carry over, so both modes take the
        // packaged 0. The name and level lie outside the erased piece and must stay Mara and 7.
        Json noSettings = OldSave("3");
        noSettings["ProfileData"].erase("GameSettingsData");
        cases.push_back({"version 3 without game settings",
                         noSettings,
                         "Mara",
                         7,
                         {{"Sprint", 0}, {"GrandPrix", 0}},
                         std::string(kConverter) + ": ReadJson: NULL"});
    }
    {
        // Three pieces go missing at once. The level falls back to the packaged 1, while the name
        // and the old Sprint unlock are still the player's, so one missing piece does not reset
        // its neighbours.
        Json noLevel = OldSave("2");
        noLevel["ProfileData"].erase("LevelData");
        noLevel["ProfileData"].erase("AvatarData");
        noLevel["ProfileData"].erase("StatDataList");
        cases.push_back({"version 2 without level, avatar and statistics",
                         noLevel,
                         "Mara",
                         1,
                         {{"Sprint", 1}, {"GrandPrix", 0}}});
    }
    {
        // Marathon is not a known mode and drops out without stopping the others: GrandPrix still
        // takes its 1. Sprint carries a state name that cannot be read and ends at 0.
        Json unknownMode = OldSave("3");
        unknownMode["ProfileData"]["GameSettingsData"]["GameModeSettingsData"]["GameModeStateMap"] = {
            {"Marathon", 1}, {"GrandPrix", 1}, {"Sprint", "Sleeping"}};
        cases.push_back({"version 3 with a mode the game no longer knows",
                         unknownMode,
                         "Mara",
                         7,
                         {{"Sprint", 0}, {"GrandPrix", 1}}});
    }
    {
        // The save already has the current version and the new names, so no old unlocks are
        // converted. The feature unlocks are absent all the same and must be filled from the
        // packaged profile, which means that this filling does not depend on an upgrade.
        Json noFeatures = OldSave("4");
        noFeatures["ProfileData"]["GameSettingsData"] = {
            {"DerbyModeSettingsData", {{"DerbyModeStateMap", {{"Sprint", 1}, {"GrandPrix", 1}}}}}};
        cases.push_back({"version 4 is used as it is, lacking only the feature unlocks",
                         noFeatures,
                         "Mara",
                         7,
                         {{"Sprint", 1}, {"GrandPrix", 1}}});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one world. Without clearing the console, a line logged by an earlier
        // case could satisfy the check of a later one.
        world.Console().Clear();
        auto repository = Load(c.saved);
        EXPECT_EQ(repository->DataCollection()->Version, "4");
        EXPECT_EQ(repository->GetProfileData()->Name, c.name);
        EXPECT_EQ(repository->GetLevelData()->Level, c.level);
        ASSERT_TRUE(repository->GetProfileData()->StatDataList);
        // Most saves here hold only two statistics, or none, so three or more shows that the
        // missing kinds were added, even for the save that is already at version "4".
        EXPECT_GE(repository->GetProfileData()->StatDataList->size(), 3u);
        EXPECT_EQ(DerbyModes(*repository), c.derbyModes);
        ASSERT_TRUE(repository->GetFeatureSettingsData());
        EXPECT_EQ(repository->GetFeatureState(FeatureType::Multiplier), FeatureState::Inactive);
        ASSERT_TRUE(repository->GetAvatarData());
        EXPECT_EQ(repository->GetProfileData()->PlayerNameUpdateCount, c.name == "Rider" ? 0 : 2);
        if (!c.consoleLine.empty()) {
            EXPECT_TRUE(world.Console().Contains(c.consoleLine));
        }
    }
}

TEST_F(ProfileDataRepositoryTest, LevelsAndStatisticsCountAsThePlayerProgresses) {
    // With 100 points a level, 90 and 230 make 320: three levels and 20 left. 90 and 10 make
    // exactly 100, which is enough for a level and leaves 0. 10 and 20 reach none. A requirement
    // of 0 gives no levels at all, and the 320 points simply pile up.
    const struct {
        int required, experience, added, levelsGained, experienceLeft;
    } levels[] = {{100, 90, 230, 3, 20}, {100, 90, 10, 1, 0}, {100, 10, 20, 0, 30}, {0, 90, 230, 0, 320}};
    for (const auto& c : levels) {
        LevelData level(4, c.experience);
        auto rule = std::make_shared<LevelConfigData>();
        rule->RequiredExperienceToLevelUp = c.required;
        // No repository is involved here, so the rule that a load would link has to be attached by
        // hand before experience is added.
        level.ConfigData = rule;
        level.IncreaseExperience(c.added);
        EXPECT_EQ(level.Level, 4 + c.levelsGained) << c.required << " " << c.experience << " " << c.added;
        EXPECT_EQ(level.Experience, c.experienceLeft) << c.required << " " << c.experience << " " << c.added;
    }

    StatData stat(StatType::WinStreak, 3);
    // Taking 5 from 3 stops at 0 and does not go to -2. Adding 4 then gives 4, which shows that no
    // hidden debt was kept, and setting -2 gives 0 as well.
    stat.DecreaseValue(5);
    EXPECT_EQ(stat.Value, 0);
    stat.IncreaseValue(4);
    EXPECT_EQ(stat.Value, 4);
    stat.UpdateValue(-2);
    EXPECT_EQ(stat.Value, 0);
}

TEST_F(ProfileDataRepositoryTest, AvatarChangesAreLinkedAndSavedWhileUnknownSetsChangeNothing) {
    auto repository = Load(std::nullopt);
    // Furlong is not in the packaged map. Asking for it answers Inactive, and the lookup must not
    // create an entry, or merely reading a state would change what is saved next.
    EXPECT_EQ(repository->GetDerbyModeState(DerbyMode::Furlong), DerbyModeState::Inactive);
    EXPECT_EQ(repository->GetDerbyModeSettingsData()->DerbyModeStateMap->size(), 2u);  // no entry was added
    EXPECT_FALSE(repository->GetAvatarSetState("id_avatar_set_99"));

    // An unknown set is neither added nor saved. The store is still empty because loading the
    // packaged profile did not write it either.
    repository->SetAvatarSetState("id_avatar_set_99", true);
    EXPECT_FALSE(world.Saved("Profile"));
    EXPECT_EQ(repository->GetAvatarSetSettingsData()->AvatarSetUnlockStateDict->size(), 1u);

    repository->SetAvatarSetState("id_avatar_set_01", false);
    ASSERT_TRUE(world.Saved("Profile"));
    EXPECT_EQ((*world.Saved("Profile"))["ProfileData"]["GameSettingsData"]["AvatarSetSettingsData"]
                                       ["AvatarSetUnlockStateDict"]["id_avatar_set_01"],
              false);

    // An id without configuration is still stored and saved; only the link to its configuration is
    // empty. Callers must test that link before using it, and choosing a known id afterwards
    // restores it.
    repository->SetAvatarData("id_avatar_missing");
    EXPECT_FALSE(repository->GetAvatarData()->AvatarConfigData);
    EXPECT_EQ((*world.Saved("Profile"))["ProfileData"]["AvatarData"]["AvatarId"], "id_avatar_missing");
    repository->SetAvatarData("id_avatar_01");
    ASSERT_TRUE(repository->GetAvatarData()->AvatarConfigData);
    EXPECT_EQ(repository->GetAvatarData()->AvatarConfigData->Id, "id_avatar_01");
}

}  // namespace
