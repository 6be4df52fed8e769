// The profile: the default name at start, statistics, experience and levels, the derby-mode, feature and
// avatar-set states, the selected avatar and the rename limit. Each change writes the profile once,
// except where the game leaves it to the next full save (experience, the default name).
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Paths.h"
#include "framework/data/ZJson.h"
#include "managers/profile/ProfileManager.h"
#include "support/managers/PlayerDataManagersWorld.h"

using framework::Json;

namespace {

// Runs ProfileManager over profile data loaded from files and compares what it holds in memory
// with what reaches the saved copy. Start edits the packaged JSON, stores it as the player's copy,
// loads it and then takes the manager through Build, Begin and Register. The tests then take a
// save count or a log mark, make one change, and check the value, the saves and the log lines
// since that point. Because the marks are relative, they must be taken after setup and directly
// before the change. Manager and world live for one test, but the device identifier is global and
// is put back in TearDown.
class ProfileManagerTest : public ::testing::Test {
protected:
    managertest::PlayerDataWorld world;
    ProfileManager manager;

    // The packaged profile with the changes a case needs, stored as the player's saved copy.
    Json PackagedProfile() const {
        // The file is read anew on each call, so every edit starts from the packaged values and
        // not from what an earlier case saved.
        return Json::parse(configtest::ReadFile(world.Root() + "/Data/User/Profile.json"));
    }
    // The edited copy has to be written before LoadData, or the manager would start on data
    // without the edit. With no edit, nothing is written and the world loads what it already has.
    void Start(const std::function<void(Json&)>& edit = {}) {
        if (edit) {
            Json profile = PackagedProfile();
            edit(profile);
            world.WriteSaved("Profile", profile);
        }
        world.LoadData();
        manager.Build();
        manager.Begin();
        manager.Register();
    }
    // The saved copy is dereferenced directly, so a Profile must have been written first, either
    // by an edit passed to Start or by a save.
    Json SavedProfile() { return (*world.Saved("Profile"))["ProfileData"]; }
    // The identifier is set through a static call and outlives the fixture, so a value left by the
    // naming test would leak into later tests.
    void TearDown() override { engine::AppInfo::SetDeviceUniqueIdentifier("test-device"); }
};

TEST_F(ProfileManagerTest, AProfileWithoutANameIsNamedAfterTheDeviceInMemoryOnly) {
    struct Case {
        const char* name;
        const char* savedName;
        const char* device;
        const char* expected;
    } cases[] = {
        {"the last five characters", "", "a1b2c3d4e54f9c2", "Player_4f9c2"},
        {"a short identifier is used whole", "", "ab", "Player_ab"},
        {"a named profile keeps its name", "Mara", "a1b2c3d4e54f9c2", "Mara"},
    };
    // Each row builds its own manager after reloading the data. The fixture's manager and Start
    // are not used, since the device identifier must be set before Begin picks the name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AppInfo::SetDeviceUniqueIdentifier(c.device);
        Json profile = PackagedProfile();
        profile["ProfileData"]["Name"] = c.savedName;
        world.WriteSaved("Profile", profile);
        world.LoadData();
        const auto before = world.SaveCounts();
        ProfileManager fresh;
        fresh.Build();
        fresh.Begin();
        // The name is already there after Begin, without Register. For the first row the last five
        // characters of a1b2c3d4e54f9c2 are 4f9c2, which gives Player_4f9c2.
        EXPECT_EQ(fresh.ProfileData()->Name, c.expected);
        EXPECT_TRUE(world.SavesSince(before).empty());
        // The saved name stays empty for the unnamed rows, so the default exists only in memory at
        // this point.
        EXPECT_EQ(SavedProfile()["Name"], c.savedName);
    }
}

TEST_F(ProfileManagerTest, StatisticsChangeWithinTheirFloorSaveOnceAndLog) {
    // The list positions match the numeric values of StatType, which the check on the saved list
    // below also relies on when it indexes by the type.
    Start([](Json& p) {
        p["ProfileData"]["StatDataList"][0]["Value"] = 6;  // RaceCount
        p["ProfileData"]["StatDataList"][3]["Value"] = 2;  // WinStreak
    });
    using M = ProfileManager;
    // The line column holds the amount after the change but the value as requested: WinStreak goes
    // from 2 to 0, not to -3, and the log still names the 5 that was asked for.
    struct Case {
        const char* name;
        std::function<void(M&)> change;
        StatType type;
        int value;
        const char* line;
    } cases[] = {
        {"increase", [](M& m) { m.IncreaseStat(StatData(StatType::RaceCount, 1)); }, StatType::RaceCount, 7,
         "ProfileManager: IncreaseStat: RaceCountAmount: 7 - IncreaseValue: 1"},
        {"decrease stops at 0", [](M& m) { m.DecreaseStat(StatData(StatType::WinStreak, 5)); },
         StatType::WinStreak, 0, "ProfileManager: DecreaseStat: WinStreakAmount: 0 - DecreaseValue: 5"},
        {"update", [](M& m) { m.UpdateStat(StatData(StatType::LoseCount, 4)); }, StatType::LoseCount, 4,
         "ProfileManager: UpdateStat: LoseCountAmount: 4"},
        {"a negative update gives 0", [](M& m) { m.UpdateStat(StatData(StatType::LoseCount, -3)); },
         StatType::LoseCount, 0, "ProfileManager: UpdateStat: LoseCountAmount: 0"},
    };
    // The rows share one manager and run in order. LoseCount is 4 when the negative update
    // arrives, so reading 0 afterwards shows that -3 is raised to the floor and not ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = world.SaveCounts();
        const auto mark = world.Mark();
        c.change(manager);
        EXPECT_EQ(manager.GetStatData(c.type)->Value, c.value);
        EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
        EXPECT_EQ(SavedProfile()["StatDataList"][static_cast<int>(c.type)]["Value"], c.value);
        EXPECT_EQ(world.ManagerLinesSince(mark), std::vector<std::string>{c.line});
    }
}

TEST_F(ProfileManagerTest, ExperienceCarriesWholeLevelsAndIsLeftToTheNextFullSave) {
    Start([](Json& p) { p["ProfileData"]["LevelData"] = {{"Level", 3}, {"Experience", 80}}; });
    auto before = world.SaveCounts();
    auto mark = world.Mark();
    // From level 3 with 80 points, 80 + 250 = 330 makes three levels of 100 and leaves 30, hence
    // level 6. The log line gives the 30 left over, not the 330.
    manager.IncreaseExperience(250);
    EXPECT_EQ(manager.LevelData()->Level, 6);
    EXPECT_EQ(manager.LevelData()->Experience, 30);
    EXPECT_TRUE(world.SavesSince(before).empty());
    EXPECT_EQ(world.ManagerLinesSince(mark),
              std::vector<std::string>{"ProfileManager: IncreaseExperience Amount: 30 - IncreaseValue: 250"});

    before = world.SaveCounts();
    mark = world.Mark();
    // Unlike the increase, setting the experience outright writes the profile at once.
    manager.UpdateExperience(55);
    EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    EXPECT_EQ(world.ManagerLinesSince(mark),
              std::vector<std::string>{"ProfileManager: UpdateExperience Amount: 55"});

    before = world.SaveCounts();
    mark = world.Mark();
    manager.UpdateLevel(9);
    EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    EXPECT_TRUE(world.ManagerLinesSince(mark).empty());
    // UpdateLevel replaces the level alone, so the 55 set before is still there.
    EXPECT_EQ(SavedProfile()["LevelData"], (Json{{"Level", 9}, {"Experience", 55}}));
}

TEST_F(ProfileManagerTest, DerbyModeAndFeatureStatesAreSetOrAddedThenAnnouncedThenSaved) {
    Start([](Json& p) {
        p["ProfileData"]["GameSettingsData"]["DerbyModeSettingsData"]["DerbyModeStateMap"] = {{"Sprint", 1}};
    });
    // Furlong is absent from the map, and a missing entry reads as Inactive.
    EXPECT_EQ(manager.GetDerbyModeState(DerbyMode::Furlong), DerbyModeState::Inactive);
    EXPECT_EQ(manager.GetDerbyModeState(DerbyMode::Sprint), DerbyModeState::Active);

    std::vector<DerbyMode> modes;
    // Starts as true so that false at the end proves the listener really ran and looked at the
    // saved copy.
    bool savedWhenHeard = true;
    manager.DerbyModeStateUpdatedEvent.Add([&](ProfileManager* sender, DerbyMode mode) {
        EXPECT_EQ(sender, &manager);
        modes.push_back(mode);
        // Only the first announcement can show the order. By the second, the first save has
        // already stored Stake, and the check would turn true again.
        if (modes.size() == 1)
            savedWhenHeard =
                SavedProfile()["GameSettingsData"]["DerbyModeSettingsData"]["DerbyModeStateMap"].contains(
                    "Stake");
    });
    // The second round sets the state the mode already has, and it is still announced and saved.
    for (int i = 0; i < 2; ++i) {
        const auto before = world.SaveCounts();
        manager.SetDerbyModeState(DerbyMode::Stake, DerbyModeState::Active);
        EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    }
    // The listeners hear of it before the profile is written.
    EXPECT_FALSE(savedWhenHeard);
    EXPECT_EQ(modes, (std::vector<DerbyMode>{DerbyMode::Stake, DerbyMode::Stake}));
    EXPECT_EQ(manager.GetDerbyModeState(DerbyMode::Stake), DerbyModeState::Active);
    // Setting Stake adds an entry beside Sprint and leaves the existing one alone.
    EXPECT_EQ(SavedProfile()["GameSettingsData"]["DerbyModeSettingsData"]["DerbyModeStateMap"],
              (Json{{"Sprint", 1}, {"Stake", 1}}));

    std::vector<FeatureType> features;
    manager.FeatureStateUpdatedEvent.Add([&](ProfileManager*, FeatureType f) { features.push_back(f); });
    EXPECT_EQ(manager.GetFeatureState(FeatureType::Multiplier), FeatureState::Inactive);
    const auto before = world.SaveCounts();
    manager.SetFeatureState(FeatureType::Multiplier, FeatureState::Active);
    EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    EXPECT_EQ(features, std::vector<FeatureType>{FeatureType::Multiplier});
    EXPECT_EQ(manager.GetFeatureState(FeatureType::Multiplier), FeatureState::Active);
}

TEST_F(ProfileManagerTest, OnlyListedAvatarSetsChangeButEverySetSaves) {
    Start([](Json& p) {
        p["ProfileData"]["GameSettingsData"]["AvatarSetSettingsData"]["AvatarSetUnlockStateDict"] = {
            {"id_avatar_set_01", true}, {"id_avatar_set_02", false}};
    });
    EXPECT_FALSE(manager.GetAvatarSetState("id_avatar_set_02"));
    // An identifier that is not in the dictionary reads as locked.
    EXPECT_FALSE(manager.GetAvatarSetState("id_nobody"));

    auto before = world.SaveCounts();
    manager.SetAvatarSetState("id_avatar_set_02", true);
    EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    EXPECT_TRUE(manager.GetAvatarSetState("id_avatar_set_02"));

    // Setting an unlisted set still costs one save, but adds no entry: the saved dictionary below
    // holds just the two listed sets.
    before = world.SaveCounts();
    manager.SetAvatarSetState("id_nobody", true);
    EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    EXPECT_FALSE(manager.GetAvatarSetState("id_nobody"));
    EXPECT_EQ(SavedProfile()["GameSettingsData"]["AvatarSetSettingsData"]["AvatarSetUnlockStateDict"],
              (Json{{"id_avatar_set_01", true}, {"id_avatar_set_02", true}}));
}

TEST_F(ProfileManagerTest, TheSelectedAvatarIsSavedThenAnnounced) {
    Start();
    std::vector<std::string> heard;
    manager.SelectedAvatarUpdatedEvent.Add(
        [&](ProfileManager*, const SelectedAvatarUpdatedEventArgs& args) { heard.push_back(args.AvatarId); });
    const auto before = world.SaveCounts();
    manager.SetSelectedAvatar("id_avatar_01");
    EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    EXPECT_EQ(SavedProfile()["AvatarData"]["AvatarId"], "id_avatar_01");
    // Selecting an avatar also fills in its configuration record, not just the identifier.
    EXPECT_TRUE(manager.AvatarData()->AvatarConfigData);

    // Asking again only repeats the announcement.
    const auto again = world.SaveCounts();
    // Despite its name, the call is used for the event it raises: listeners get the current avatar
    // again and nothing is saved.
    manager.GetAvatarSelectedState();
    EXPECT_TRUE(world.SavesSince(again).empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"id_avatar_01", "id_avatar_01"}));
}

TEST_F(ProfileManagerTest, TheNameMayChangeAsOftenAsTheLimitAllows) {
    Json config =
        Json::parse(configtest::ReadFile(world.Root() + "/Data/Config/Serializable/ProfileConfig.json"));
    // With a limit of 1, a single rename takes the count from 0 to 1 and uses up the allowance.
    // The config must be written before Start, which loads it.
    config["ProfileConfigData"]["PlayerNameUpdateLimit"] = 1;
    world.WriteConfig("ProfileConfig", config);
    Start();
    ASSERT_EQ(manager.ProfileConfigData()->PlayerNameUpdateLimit, 1);
    EXPECT_TRUE(manager.AllowUpdatePlayerName());
    const auto before = world.SaveCounts();
    manager.UpdatePlayerName("Neo");
    EXPECT_EQ(world.SavesSince(before), world.Once("Profile"));
    EXPECT_EQ(SavedProfile()["Name"], "Neo");
    EXPECT_EQ(SavedProfile()["PlayerNameUpdateCount"], 1);
    EXPECT_FALSE(manager.AllowUpdatePlayerName());
}

}  // namespace
