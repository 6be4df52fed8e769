// The debug options panel: what it lists where, and what its actions do. The actions on the managers act
// once every manager is up; the profile popup says it cannot act yet.
#include <gtest/gtest.h>

#include "app/debug/DebugOptionsPanel.h"
#include "app/shell/AppController.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugPanel.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/popup/PopupManager.h"
#include "managers/trophy/TrophyManager.h"
#include "services/ServiceContainer.h"
#include "services/scenes/SceneController.h"
#include "support/managers/ManagerTestShared.h"
#include "support/managers/PlayerDataManagersWorld.h"

namespace app_testing {
namespace {

using engine::DebugPanel;

// Checks what the debug options panel registers, how edited values travel into the options object,
// and what the actions change in the running game. Entries are reached by category and name
// through the static DebugPanel, while the options pointer lets a test read or write the same
// values directly. Panel, world, preferences and time scale are shared by the whole process, so
// the order of set-up and tear-down matters. One fixture begins with an empty world in which tests
// build the objects they need; the other loads the player's data and leaves starting the managers
// to the test.
class DebugOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        // Cleared before Start, so the exact lists compared in the tests hold only the entries
        // this Start registers.
        DebugPanel::Clear();
        prefs = engine::PreferencesStore::OpenInMemory();
        engine::Preferences::Use(prefs.get());
        app::DebugOptionsPanel::Start(false);
        options = app::DebugOptionsPanel::Options();
    }
    void TearDown() override {
        app::DebugOptionsPanel::Stop();
        engine::Application::ResetWorld();
        // The speed test can stop at a failed ASSERT while the scale is still 10 or 5; setting 1
        // here keeps that from speeding up later tests.
        engine::Time::SetTimeScale(1);
        // Preferences was handed a raw pointer to the store that this fixture owns. It is detached
        // here because the store is destroyed with the fixture right after.
        engine::Preferences::Use(nullptr);
    }
    // Keeps the order in which the panel returns the entries, so comparing the result with a list
    // also checks the sorting.
    static std::vector<std::string> Names(const std::string& category) {
        std::vector<std::string> names;
        for (const engine::DebugEntry* e : DebugPanel::EntriesOf(category))
            names.push_back(e->name);
        return names;
    }

    engine::ConsoleCapture console;
    std::unique_ptr<engine::PreferencesStore> prefs;
    // Borrowed from the panel and not deleted here; fetched after Start, and still the same object
    // after a second Start.
    app::DebugOptions* options = nullptr;
};

TEST_F(DebugOptionsTest, TheOptionsAreListedByCategoryAndSortKey) {
    using V = std::vector<std::string>;
    // Comparing whole vectors checks names, count and order at once, so an added, renamed or moved
    // option must be changed here too.
    EXPECT_EQ(DebugPanel::Categories(), (V{"Application", "Currency", "Energy", "Horse", "Booster",
                                           "Gameplay", "Trophy", "Profile", "Haptic"}));
    EXPECT_EQ(Names("Application"), (V{"Reset Game", "GameSpeed: X1", "GameSpeed: X5", "GameSpeed: X10"}));
    EXPECT_EQ(Names("Currency"), (V{"CurrencyType", "CurrencyAmount", "Currency: Increase",
                                    "Currency: Decrease", "Currency: Update"}));
    EXPECT_EQ(Names("Energy"),
              (V{"EnergyType", "EnergyAmount", "Energy: Increase", "Energy: Decrease", "Energy: Update"}));
    EXPECT_EQ(Names("Horse"),
              (V{"HorseId", "Condition", "Value", "Unlock Horse", "IncreaseCondition", "DecreaseCondition"}));
    EXPECT_EQ(Names("Booster"),
              (V{"Booster", "BoosterAmount", "Increase Booster", "Decrease Booster", "Unlock Booster"}));
    EXPECT_EQ(Names("Gameplay"), (V{"Blast: 20", "Booster: Fill"}));
    EXPECT_EQ(Names("Trophy"), (V{"TrophyValue", "Increase", "Decrease", "Update", "UnlockTrophyBoosterType",
                                  "Get: BoosterUnlock Trophy"}));
    EXPECT_EQ(Names("Profile"), (V{"Show Profile Popup"}));
    EXPECT_EQ(Names("Haptic"), (V{"HapticPreset", "Play Advanced Haptic"}));

    // A second start keeps the one set of options.
    app::DebugOptionsPanel::Start(false);
    // An equal pointer shows that the values edited so far are not replaced by a fresh object. The
    // size check shows the entries are not registered twice, which would give 4 instead of 2.
    EXPECT_EQ(app::DebugOptionsPanel::Options(), options);
    EXPECT_EQ(Names("Haptic").size(), 2u);
}

TEST_F(DebugOptionsTest, EditedValuesReachTheOptions) {
    const engine::DebugEntry* booster = DebugPanel::Find("Booster", "Booster");
    ASSERT_NE(booster, nullptr);
    // Enum options pass through the entry as their int value; the initial choice is 0.
    EXPECT_EQ(std::get<int>(booster->get()), 0);
    EXPECT_EQ(booster->options.size(), 12u);
    EXPECT_EQ(booster->options[6], (std::pair<std::string, int>{"Storm", 6}));
    // Goes through the entry's setter, as an edit in the panel would, and must arrive in the
    // options object as the enum value.
    booster->set(6);
    EXPECT_EQ(options->Booster, BoosterType::Storm);

    DebugPanel::Find("Currency", "CurrencyAmount")->set(500);
    // Wrapped in std::string so that the setter receives a string value and not a character
    // pointer to be converted.
    DebugPanel::Find("Horse", "HorseId")->set(std::string("horse_beauty"));
    DebugPanel::Find("Haptic", "HapticPreset")->set(static_cast<int>(app::HapticPreset::DiceKingBooster));
    EXPECT_EQ(options->CurrencyAmount, 500);
    EXPECT_EQ(options->HorseId, "horse_beauty");
    EXPECT_EQ(options->HapticPreset, app::HapticPreset::DiceKingBooster);
    EXPECT_EQ(DebugPanel::Find("Haptic", "HapticPreset")->options.front().first, "None");
}

TEST_F(DebugOptionsTest, GameSpeedScalesEveryFrameUntilSetBack) {
    ASSERT_TRUE(DebugPanel::Invoke("Application", "GameSpeed: X10"));
    // Runs one frame of 0.02 seconds; at X10 the scaled delta is 0.02 * 10 = 0.2.
    engine::Application::Step(1, 0.02);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.2f, 1e-6f);
    // A speed replaces the one before and does not multiply it: 0.02 * 5 = 0.1, where stacking on
    // X10 would give 1.0.
    ASSERT_TRUE(DebugPanel::Invoke("Application", "GameSpeed: X5"));
    engine::Application::Step(1, 0.02);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.1f, 1e-6f);
    ASSERT_TRUE(DebugPanel::Invoke("Application", "GameSpeed: X1"));
    engine::Application::Step(1, 0.02);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.02f, 1e-6f);
}

TEST_F(DebugOptionsTest, ManagerActionsWaitForTheManagersAndTheProfileOptionAsksForTheProfilePopup) {
    // Category and name must match the registered entries exactly, as the loop asserts that each
    // pair is found.
    const std::pair<const char*, const char*> actions[] = {
        {"Currency", "Currency: Increase"},
        {"Currency", "Currency: Decrease"},
        {"Currency", "Currency: Update"},
        {"Energy", "Energy: Increase"},
        {"Energy", "Energy: Decrease"},
        {"Energy", "Energy: Update"},
        {"Horse", "Unlock Horse"},
        {"Horse", "IncreaseCondition"},
        {"Horse", "DecreaseCondition"},
        {"Booster", "Increase Booster"},
        {"Booster", "Decrease Booster"},
        {"Booster", "Unlock Booster"},
        {"Trophy", "Increase"},
        {"Trophy", "Decrease"},
        {"Trophy", "Update"},
        {"Trophy", "Get: BoosterUnlock Trophy"},
        {"Profile", "Show Profile Popup"},
    };
    // No manager is up: every action does nothing and says nothing.
    EXPECT_FALSE(app::DebugOptions::IsAppManagersActive());
    for (const auto& [category, name] : actions) {
        SCOPED_TRACE(name);
        // Cleared for each action, so a warning found below belongs to the action named in the
        // trace.
        console.Clear();
        // True here only tells that the entry was found and called; it is true even though the
        // action has no managers to act on.
        ASSERT_TRUE(DebugPanel::Invoke(category, name));
        EXPECT_FALSE(console.Contains(engine::ConsoleLevel::Warning, "cannot act"));
    }
    auto* managers = engine::GameObject::Create("AppManagerContainer")->AddComponent<AppManagerContainer>();
    managers->Init();
    managers->Launch();
    ASSERT_TRUE(app::DebugOptions::IsAppManagersActive());
    // With the managers up it asks the popup manager for the profile popup, as a plain popup.
    auto* host = engine::GameObject::Create("PopupContainer");
    auto* profile = engine::GameObject::Create("ProfilePopup", &host->transform())
                        ->AddComponent<managers_testing::StandInPopup>();
    profile->SetName("ProfilePopup");
    // The popup is placed and named under the host before the manager gets the container and is
    // initialised, so it is already there when the manager is set up.
    managers->Popup()->SetContainer(&host->transform());
    managers->Popup()->Init();
    console.Clear();
    ASSERT_TRUE(DebugPanel::Invoke("Profile", "Show Profile Popup"));
    EXPECT_FALSE(console.Contains(engine::ConsoleLevel::Warning, "cannot act"));
    EXPECT_TRUE(managers->Popup()->IsPopupOpen("ProfilePopup"));
    // Asserted, not expected, because the next line dereferences the configuration.
    ASSERT_TRUE(profile->PopupConfigData());
    EXPECT_EQ(profile->PopupConfigData()->Type, framework::PopupType::Default);
    managers->Popup()->HideAll();
}

// The options on the real packaged data, with every manager up.
class DebugOptionsOnManagers : public ::testing::Test {
protected:
    void SetUp() override {
        world.LoadData();
        DebugPanel::Clear();
        app::DebugOptionsPanel::Start(false);
        options = app::DebugOptionsPanel::Options();
    }
    void TearDown() override { app::DebugOptionsPanel::Stop(); }
    // Reads the saved data and not the live object, so a change that was never saved would not
    // show. Gold is taken from the first entry of the currency list.
    int SavedGold() { return (*world.Saved("Currency"))["CurrencyDataList"][0]["Value"].get<int>(); }
    static BoosterItemDataPtr Item(BoosterType type) {
        return RepositoryContainer::Instance().Booster()->GetBoosterItemData(type);
    }

    managertest::PlayerDataWorld world;
    engine::ConsoleCapture console;
    app::DebugOptions* options = nullptr;
};

TEST_F(DebugOptionsOnManagers, TheManagerOptionsActOnThePlayersData) {
    const int gold = SavedGold();
    // CurrencyType is left at its initial choice, so the test relies on that being the currency
    // SavedGold reads.
    DebugPanel::Find("Currency", "CurrencyAmount")->set(500);
    ASSERT_TRUE(DebugPanel::Invoke("Currency", "Currency: Increase"));
    EXPECT_EQ(SavedGold(), gold);  // not before the managers are up

    AppManagerContainer& managers = world.StartManagers();
    // Counted after the managers have started, so that saves made during the start are left out.
    const auto before = world.SaveCounts();
    ASSERT_TRUE(DebugPanel::Invoke("Currency", "Currency: Increase"));
    EXPECT_EQ(world.SavesSince(before), world.Once("Currency"));
    // The amount is added once, by the second call alone; had the early call been kept and applied
    // later, the result would be gold + 1000.
    EXPECT_EQ(SavedGold(), gold + 500);

    // Written straight to the options object, which the action reads when invoked; the path
    // through the entries is tested above.
    options->Booster = BoosterType::Duck;
    options->BoosterAmount = 2;
    const int ducks = Item(BoosterType::Duck)->Count;
    ASSERT_TRUE(DebugPanel::Invoke("Booster", "Increase Booster"));
    EXPECT_EQ(Item(BoosterType::Duck)->Count, ducks + 2);

    const int trophies = managers.Trophy()->TrophyData()->TotalTrophyCount;
    options->TrophyValue = 7;
    ASSERT_TRUE(DebugPanel::Invoke("Trophy", "Increase"));
    EXPECT_EQ(managers.Trophy()->TrophyData()->TotalTrophyCount, trophies + 7);
    // The console is not cleared in this test, so this covers the early call without managers as
    // well.
    EXPECT_FALSE(console.Contains(engine::ConsoleLevel::Warning, "cannot act"));
}

TEST_F(DebugOptionsTest, ResetAndHapticActionsReachTheirOwners) {
    engine::PlatformServices platform;
    platform.haptics = std::make_unique<engine::RecordingHaptics>();
    // A borrowed view of the recorder that platform owns; the cast holds because the line above
    // created exactly that type.
    auto* library = static_cast<engine::RecordingHaptics*>(platform.haptics.get());
    app::ServiceContainerSettings settings;
    settings.platform = &platform;
    engine::GameObject::Create("SceneController")->AddComponent<app::SceneController>();
    auto* services =
        engine::GameObject::Create("ServiceContainer")->AddComponent<app::ServiceContainer>(settings);
    services->Haptic()->Begin();
    engine::GameObject::Create("AppController")->AddComponent<app::AppController>();

    options->HapticPreset = app::HapticPreset::ThunderSpecialTiles;
    DebugPanel::Invoke("Haptic", "Play Advanced Haptic");
    // Exactly one event must be recorded before the next line may index it.
    ASSERT_EQ(library->events().size(), 1u);
    EXPECT_EQ(library->events()[0].points.size(), 7u) << "the thunder tile's pattern, as there is no clip";

    console.Clear();
    DebugPanel::Invoke("Application", "Reset Game");
    EXPECT_TRUE(console.Contains("000 - AppController - ResetApp"));
    // Done here and not left to TearDown: the services were given a pointer to the local platform,
    // which is gone by the time TearDown runs.
    engine::Application::ResetWorld();
}

}  // namespace
}  // namespace app_testing
