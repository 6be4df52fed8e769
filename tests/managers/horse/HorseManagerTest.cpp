// The horses: activation, unlock and purchase right with their saves and announcements, the carrot
// condition within its limit, the derby-entry checks at the chosen multiplier, and the default-horse rule
// at start. An id that names no horse changes, saves and announces nothing.
#include <gtest/gtest.h>

#include <functional>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "framework/data/ZJson.h"
#include "managers/derby/DerbyManager.h"
#include "managers/horse/HorseManager.h"
#include "support/managers/PlayerDataManagersWorld.h"

using framework::Json;

namespace {

// Runs the horse manager over a stable of two horses, written as config assets and as a save, and
// checks the effects in memory, in the stored JSON and in the announcements. The assets and the
// save are written before the data is loaded, and the managers start after that. Listeners append
// to lists that the tests compare whole, so a missing, extra or misplaced announcement shows. The
// last test works with managers of its own, because it watches what happens during the start.
constexpr const char* kHorsie = "id_horse_horsie";  // the default horse, Class1
constexpr const char* kBeauty = "id_horse_beauty";  // Class2

// Builds the config side of a horse. The carrot cost depends on the derby mode, 40 for Sprint and
// 25 for the other three; the entry test below counts on the 40.
Json AuthoredHorse(const std::string& id, const std::string& name, bool isDefault,
                   const std::string& horseClass) {
    Json consume = Json::array();
    for (const char* mode : {"Sprint", "GrandPrix", "Stake", "Furlong"})
        consume.push_back({{"DerbyMode", mode}, {"CarrotConsume", std::string(mode) == "Sprint" ? 40 : 25}});
    return {{"Id", id},
            {"DefaultName", name},
            {"IsDefault", isDefault},
            {"HorseClass", horseClass},
            {"Rarity", "Common"},
            {"HorseSpriteSmall", "Horse_" + name + "_Small"},
            {"HorseSpriteLarge", "Horse_" + name + "_Large"},
            {"HorseTravelData", {{"TotalDistance", 0}, {"TotalDuration", 1}}},
            {"HorseCarrotConsumeData", consume},
            {"HorseOverallRating", 40},
            {"HorseStatisticsDataList", Json::array()}};
}

// Builds the player's side of a horse, with one Carrot condition. The 0 to 100 limit stored here
// is the one that the condition changes are clamped to.
Json SavedHorse(const std::string& id, const std::string& name, bool owned, int carrots) {
    return {
        {"Id", id},
        {"Name", name},
        {"AllowPurchase", false},
        {"IsOwned", owned},
        {"HorseConditionDataList",
         Json::array(
             {{{"Condition", "Carrot"}, {"Value", carrots}, {"ValueLimit", {{"Min", 0}, {"Max", 100}}}}})}};
}

class HorseManagerTest : public ::testing::Test {
protected:
    managertest::PlayerDataWorld world;
    // Null until Start has run. The tests that build their own manager leave it so and pass theirs
    // to Listen.
    HorseManager* manager = nullptr;
    std::vector<std::string> activated;
    std::vector<std::string> unlocked;
    std::vector<std::pair<std::string, bool>> purchaseRights;

    // The active horse (owned as asked) and the other one: Horsie with the given carrots and owned when
    // not active, Beauty with full carrots and not owned when not active.
    void Stable(int carrots, const std::string& active = kHorsie, bool activeOwned = true) {
        // The ids tie these assets to the saved horses below, and the flag that marks Horsie as
        // the default sits on this side, not in the save.
        world.WriteAssets("Horse", {{"Horse_Horsie", "HorseScriptableConfigData",
                                     AuthoredHorse(kHorsie, "Horsie", true, "Class1")},
                                    {"Horse_Beauty", "HorseScriptableConfigData",
                                     AuthoredHorse(kBeauty, "Beauty", false, "Class2")}});
        // The order of the two horses matters: SavedHorseJson(0) is Horsie and SavedHorseJson(1)
        // is Beauty, whichever is active. With Horsie active, Beauty is not owned; with Beauty
        // active, activeOwned decides about Beauty and Horsie is owned.
        world.WriteSaved(
            "Horse",
            {{"Version", "2"},
             {"ActiveHorseId", active},
             {"HorseDataList",
              Json::array({SavedHorse(kHorsie, "Horsie", active == kHorsie ? activeOwned : true, carrots),
                           SavedHorse(kBeauty, "Beauty", active == kBeauty && activeOwned, 100)})}});
        // Comes last, so that the repositories take up both the assets and the save just written.
        world.LoadData();
    }
    // Listens after the managers have started, so the lists hold what the test itself causes and
    // not what the start may announce.
    void Start() {
        auto& container = world.StartManagers();
        manager = container.Horse();
        Listen(*manager);
    }
    // Takes the manager as a parameter, so that a test can listen to one that it built itself
    // before calling Begin.
    void Listen(HorseManager& m) {
        m.ActiveHorseUpdatedEvent.Add([this](HorseManager*, const ActiveHorseUpdatedEventArgs& args) {
            // An announcement without a horse is kept as an empty string instead of being dropped,
            // so it would still show in the count.
            activated.push_back(args.HorseItemData ? args.HorseItemData->Id : "");
        });
        m.HorseUnlockedEvent.Add(
            [this](HorseManager*, const HorseUnlockedEventArgs& args) { unlocked.push_back(args.Id); });
        m.HorseAllowPurchaseUpdatedEvent.Add(
            [this](HorseManager*, const HorseAllowPurchaseUpdatedEventArgs& args) {
                purchaseRights.emplace_back(args.Id, args.AllowPurchase);
            });
    }
    Json SavedCollection() { return *world.Saved("Horse"); }
    Json SavedHorseJson(int index) { return SavedCollection()["HorseDataList"][index]; }
    // Takes the first configured derby, checks that it is a Sprint one, since the carrot numbers
    // depend on that, and replaces its allowed classes on the very object that the repository
    // handed out.
    static std::shared_ptr<DerbyConfigData> SprintDerby(std::vector<HorseClass> classes) {
        auto derby = ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigDataList().front();
        EXPECT_EQ(derby->DerbyMode, DerbyMode::Sprint);
        derby->AllowedHorseClassList = std::move(classes);
        return derby;
    }
};

// Beauty is not owned in this stable, so the test also shows that activation does not ask for
// ownership. The second round activates the horse that is already active and must still save and
// announce once.
TEST_F(HorseManagerTest, ActivationSavesAndAnnouncesEvenWhenTheHorseIsAlreadyActive) {
    Stable(100);
    Start();
    for (const char* id : {kBeauty, kBeauty}) {
        const auto before = world.SaveCounts();
        manager->ActivateHorse(id);
        EXPECT_EQ(world.SavesSince(before), world.Once("Horse"));
    }
    EXPECT_EQ(manager->ActiveHorseData()->Id, kBeauty);
    EXPECT_EQ(SavedCollection()["ActiveHorseId"], kBeauty);
    EXPECT_EQ(activated, (std::vector<std::string>{kBeauty, kBeauty}));
}

// The stored horse is read at index 1, which is Beauty. The purchase right is switched on and off
// again, with one save and one announcement for each change.
TEST_F(HorseManagerTest, UnlockAndPurchaseRightSaveOnceThenAnnounce) {
    Stable(100);
    Start();
    auto before = world.SaveCounts();
    manager->UnlockHorse(kBeauty);
    EXPECT_EQ(world.SavesSince(before), world.Once("Horse"));
    EXPECT_TRUE(SavedHorseJson(1)["IsOwned"].get<bool>());
    EXPECT_EQ(unlocked, std::vector<std::string>{kBeauty});

    for (bool allow : {true, false}) {
        before = world.SaveCounts();
        manager->SetAllowPurchaseHorse(kBeauty, allow);
        EXPECT_EQ(world.SavesSince(before), world.Once("Horse"));
        EXPECT_EQ(SavedHorseJson(1)["AllowPurchase"].get<bool>(), allow);
    }
    EXPECT_EQ(purchaseRights, (std::vector<std::pair<std::string, bool>>{{kBeauty, true}, {kBeauty, false}}));
}

TEST_F(HorseManagerTest, AnUnknownHorseIdChangesSavesAndAnnouncesNothing) {
    Stable(100);
    Start();
    // A copy of the whole stored collection, taken before the three calls, so that a change to
    // either horse or to the active id would show in the comparison.
    const Json stored = SavedCollection();
    const auto before = world.SaveCounts();
    manager->ActivateHorse("id_horse_nobody");
    manager->UnlockHorse("id_horse_nobody");
    manager->SetAllowPurchaseHorse("id_horse_nobody", true);
    EXPECT_TRUE(world.SavesSince(before).empty());
    EXPECT_EQ(SavedCollection(), stored);
    EXPECT_EQ(manager->ActiveHorseData()->Id, kHorsie);
    EXPECT_TRUE(activated.empty());
    EXPECT_TRUE(unlocked.empty());
    EXPECT_TRUE(purchaseRights.empty());
}

// The cases build on each other, starting from 80 carrots: 80 + 50 stops at 100, 100 - 30 gives
// 70, 70 - 300 stops at 0, 250 is cut to 100, and the stamina is then set to 45. Their order must
// stay as it is.
TEST_F(HorseManagerTest, CarrotChangesStayInTheLimitAnnounceThenSave) {
    Stable(80);
    Start();
    auto horse = manager->ActiveHorseData();
    std::vector<std::pair<int, bool>> heard;
    // This event belongs to the horse, not to the manager, so Listen does not cover it.
    horse->HorseConditionUpdatedEvent.Add([&](HorseItemData*, const HorseConditionUpdatedEventArgs& args) {
        heard.emplace_back(args.HorseConditionData->Value, args.PlayAnimation);
    });
    using M = HorseManager;
    struct Case {
        const char* name;
        std::function<void(M&)> change;
        int carrots;
        bool anim;
    } cases[] = {
        {"an increase stops at the top",
         [](M& m) { m.IncreaseActiveHorseCondition(HorseConditionType::Carrot, 50, false); }, 100, false},
        {"a decrease", [](M& m) { m.DecreaseActiveHorseCondition(HorseConditionType::Carrot, 30); }, 70,
         true},
        {"a decrease stops at the bottom",
         [](M& m) { m.DecreaseActiveHorseCondition(HorseConditionType::Carrot, 300); }, 0, true},
        {"an update is clamped", [](M& m) { m.UpdateActiveHorseCondition(HorseConditionType::Carrot, 250); },
         100, true},
        {"the stamina saved on request", [](M& m) { m.SetActiveHorseStamina(45, true); }, 45, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        const auto before = world.SaveCounts();
        c.change(*manager);
        // Read through the pointer taken at the start: the changes are made on the same horse
        // object and do not replace it.
        EXPECT_EQ(horse->GetConditionData(HorseConditionType::Carrot)->Value, c.carrots);
        EXPECT_EQ(world.SavesSince(before), world.Once("Horse"));
        EXPECT_EQ(SavedHorseJson(0)["HorseConditionDataList"][0]["Value"], c.carrots);
        EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{c.carrots, c.anim}}));
    }

    // The race follows the stamina in memory; the stored horse keeps its carrots until the next save.
    const auto before = world.SaveCounts();
    // With false the value changes in memory and nothing is written. The stored 45 is what the
    // last case of the table saved.
    manager->SetActiveHorseStamina(30, false);
    EXPECT_EQ(horse->GetConditionData(HorseConditionType::Carrot)->Value, 30);
    EXPECT_TRUE(world.SavesSince(before).empty());
    EXPECT_EQ(SavedHorseJson(0)["HorseConditionDataList"][0]["Value"], 45);
}

// With 90 carrots, X1 costs 40 and X2 costs 80, so both pass. X3 would cost 120, is held at 100
// and is still more than 90, so it is refused.
TEST_F(HorseManagerTest, EntryNeedsTheCarrotCostAtTheMultiplierAndAnAllowedClass) {
    Stable(90);
    Start();
    // The entry checks take no multiplier as a parameter. They follow the one set on the derby
    // manager of the same container.
    auto* derby = world.Container().Derby();
    auto anyClass = SprintDerby({HorseClass::Class1, HorseClass::Class2});
    // Sprint costs 40 carrots a time, at most the limit of 100.
    for (auto [level, allowed] : {std::pair{DerbyMultiplier::X1, true}, std::pair{DerbyMultiplier::X2, true},
                                  std::pair{DerbyMultiplier::X3, false}}) {
        SCOPED_TRACE(static_cast<int>(level));
        derby->UpdateDerbyMultiplier(level);
        EXPECT_EQ(manager->AllowEnterGameWithHorseStatus(anyClass), allowed);
        EXPECT_EQ(manager->AllowEnterGame(anyClass), allowed);
    }

    // Back to the cheapest entry, so that carrots are no obstacle and the class alone decides.
    derby->UpdateDerbyMultiplier(DerbyMultiplier::X1);
    auto laterClasses = SprintDerby({HorseClass::Class2, HorseClass::Class3});
    // The status check looks at the carrots and passes, the class check refuses Horsie because
    // Class1 is not in the list, and AllowEnterGame needs both.
    EXPECT_TRUE(manager->AllowEnterGameWithHorseStatus(laterClasses));
    EXPECT_FALSE(manager->AllowEnterGameWithHorseClass(laterClasses));
    EXPECT_FALSE(manager->AllowEnterGame(laterClasses));
    // Beauty is of Class2 and has 100 carrots, so the same derby now lets the player in. Her not
    // being owned does not count here.
    manager->ActivateHorse(kBeauty);
    EXPECT_TRUE(manager->AllowEnterGame(laterClasses));
}

// The rule needs both conditions: the lesson complete and the active horse not owned. While the
// lesson is still open, an unowned horse may stay active.
TEST_F(HorseManagerTest, AfterTheHorsePurchaseLessonAnUnownedActiveHorseGivesWayToTheDefaultOne) {
    struct Case {
        const char* name;
        bool lessonComplete;
        bool activeOwned;
        const char* active;
    } cases[] = {
        {"lesson over, horse not owned: the default horse", true, false, kHorsie},
        {"lesson over, horse owned: kept", true, true, kBeauty},
        {"lesson not over: kept", false, false, kBeauty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stable(100, kBeauty, c.activeOwned);
        // Set after Stable, which loads the data afresh, and before Begin, where the rule is
        // applied.
        RepositoryContainer::Instance()
            .Tutorial()
            ->GetPartData(TutorialPartId::StoreHorsePurchase)
            ->SetState(c.lessonComplete ? TutorialPartState::Complete : TutorialPartState::Wait);
        activated.clear();
        // A new manager in each round, because the rule runs at the start and a manager already
        // begun would not show it.
        HorseManager fresh;
        // Must come before Begin, or the change to the default horse would go unheard.
        Listen(fresh);
        fresh.Build();
        fresh.Begin();
        EXPECT_EQ(fresh.ActiveHorseData()->Id, c.active);
        // Giving way to the default horse is announced once, and keeping the horse is silent. The
        // std::string makes this a comparison of the text and not of two pointers.
        EXPECT_EQ(activated.size(), std::string(c.active) == kHorsie ? 1u : 0u);
    }
}

}  // namespace
