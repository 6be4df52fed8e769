// The player's stable: matched to the authored horses on every load (new ones join with their starting
// conditions, horses no longer authored leave, the starting horse becomes active when none is), the
// upgrade of version "1" saves, and the horse operations with their events.
#include <gtest/gtest.h>

#include "data/config/ConfigRepositoryName.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "framework/data/ZJson.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;

namespace {

// Against two authored horses, in authored order: "id_horse_horsie" (the starting horse, Common) and
// "id_horse_beauty" (Rare). The starting horse's conditions differ from the Rare ones here.
class HorseCollectionTest : public ::testing::Test {
protected:
    savetest::SaveWorld world;

    // The authored horses and their starting conditions are written before the containers are
    // loaded, so the repositories built later find these values through the containers.
    void SetUp() override {
        world.WriteTwoHorses();
        // Each source of starting conditions has its own carrot value: 80 for the default list, 50
        // for Common and 60 for Rare, the last with limits of its own. A test can tell from the
        // number alone which list a horse was given.
        world.WriteConfig(ConfigRepositoryName::Horse, Json::parse(R"({"Version":"1",
            "DefaultHorseInitialConditionDataList":[{"Condition":"Carrot","Value":80,"ValueLimit":{"Min":0,"Max":100}}],
            "HorseInitialConditionDataDict":{
                "Common":[{"Condition":"Carrot","Value":50,"ValueLimit":{"Min":0,"Max":100}}],
                "Rare":[{"Condition":"Carrot","Value":60,"ValueLimit":{"Min":10,"Max":120}}]},
            "HorseStatusConfigData":{"HorseStatusCalculationConfig":{"VeryGood":{"Min":0,"Max":101}}}})"));
        world.LoadContainers();
    }

    std::unique_ptr<HorseDataRepository> Load() {
        auto repository = world.Repository<HorseDataRepository>("Horse");
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        return repository;
    }

    // Builds one saved horse. Its carrot value of 33 matches none of the configured starting
    // values, so finding 33 after a load proves that the saved conditions were kept and not
    // replaced.
    static Json Horse(const std::string& id, bool allowPurchase, bool isOwned,
                      const std::string& name = "Named") {
        return {{"Id", id},
                {"Name", name},
                {"AllowPurchase", allowPurchase},
                {"IsOwned", isOwned},
                {"HorseConditionDataList",
                 Json::parse(R"([{"Condition":"Carrot","Value":33,"ValueLimit":{"Min":0,"Max":100}}])")}};
    }
};

TEST_F(HorseCollectionTest, AnEmptyStableGetsEveryAuthoredHorseWithTheStartingHorseOwnedAndActive) {
    auto repository = Load();
    // This refers to the repository's own list, so it must not be used after the repository is
    // gone.
    const auto& horses = repository->GetHorseDataList();
    ASSERT_EQ(horses.size(), 2u);
    const auto& horsie = horses[0];
    const auto& beauty = horses[1];
    EXPECT_EQ(horsie->Id, "id_horse_horsie");
    EXPECT_EQ(horsie->Name, "Horsie");
    EXPECT_TRUE(horsie->IsOwned);
    EXPECT_TRUE(horsie->AllowPurchase);
    EXPECT_EQ(beauty->Id, "id_horse_beauty");
    EXPECT_FALSE(beauty->IsOwned);
    EXPECT_TRUE(beauty->AllowPurchase);
    // The horse is linked to the configuration found under its own id. Without that link, code
    // working on a loaded horse could not reach its authored data.
    EXPECT_EQ(horsie->ConfigData,
              ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig()->GetHorseConfigData(
                  "id_horse_horsie"));
    EXPECT_TRUE(beauty->ConfigData);
    // The starting horse takes the default conditions, any other those of its rarity.
    ASSERT_EQ(horsie->HorseConditionDataList.size(), 1u);
    // Horsie is Common, whose list would give 50. Getting 80 shows that being the starting horse
    // comes before rarity when the conditions are chosen.
    EXPECT_EQ(*horsie->HorseConditionDataList[0],
              HorseConditionData(HorseConditionType::Carrot, 80, {0, 100}));
    ASSERT_EQ(beauty->HorseConditionDataList.size(), 1u);
    EXPECT_EQ(*beauty->HorseConditionDataList[0],
              HorseConditionData(HorseConditionType::Carrot, 60, {10, 120}));

    EXPECT_EQ(repository->DataCollection()->ActiveHorseId, "id_horse_horsie");
    EXPECT_EQ(repository->GetActiveHorseData(), horsie);
    // Matching the stable to the authored horses changes the repository in memory only; after this
    // load the store still has no entry for it.
    EXPECT_FALSE(world.Saved("Horse"));
}

// The packaged stable lists the horses the trophy road sells the right to buy, not for sale, with neither
// conditions nor a name: they start with those of a new horse. A stable a player saved keeps its own.
TEST_F(HorseCollectionTest, AHorseListedAheadWithoutConditionsStartsAsANewHorseAndASavedOneKeepsItsOwn) {
    // Version "2" keeps the upgrade of older saves out of the way, so the purchase rights below
    // are the saved ones. The two horses are opposites: one is complete, the other has an empty
    // name and no conditions.
    world.WriteSaved("Horse",
                     {{"Version", "2"},
                      {"ActiveHorseId", "id_horse_horsie"},
                      {"HorseDataList", Json::array({Horse("id_horse_horsie", true, true, "Speedy"),
                                                     {{"Id", "id_horse_beauty"},
                                                      {"Name", ""},
                                                      {"AllowPurchase", false},
                                                      {"IsOwned", false},
                                                      {"HorseConditionDataList", Json::array()}}})}});
    auto repository = Load();
    const auto beauty = repository->GetHorseData("id_horse_beauty");
    ASSERT_TRUE(beauty);
    // The gaps are filled piece by piece: the saved purchase right stays false while the empty
    // name becomes "Beauty" and the missing conditions become those of a Rare horse. Replacing the
    // whole entry would have made the horse purchasable.
    EXPECT_FALSE(beauty->AllowPurchase);
    EXPECT_EQ(beauty->Name, "Beauty");
    ASSERT_EQ(beauty->HorseConditionDataList.size(), 1u);
    EXPECT_EQ(*beauty->HorseConditionDataList[0],
              HorseConditionData(HorseConditionType::Carrot, 60, {10, 120}));
    const auto horsie = repository->GetHorseData("id_horse_horsie");
    EXPECT_EQ(horsie->Name, "Speedy");
    ASSERT_EQ(horsie->HorseConditionDataList.size(), 1u);
    EXPECT_EQ(horsie->HorseConditionDataList[0]->Value, 33);
}

TEST_F(HorseCollectionTest, VersionOneOrNoneLeavesOnlyOwnedHorsesPurchasableAndAnyOtherVersionIsKept) {
    // The upgraded flag decides all three expectations: the purchase right of each horse and the
    // final version. A null version, an empty one and "1" are upgraded; "7" is left alone just
    // like "2".
    struct Case {
        const char* name;
        Json version;
        bool upgraded;
    } cases[] = {{"version 1", "1", true},
                 {"no version", nullptr, true},
                 {"an empty version", "", true},
                 {"a version neither empty nor 1", "7", false},
                 {"the packaged version", "2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each horse's purchase right is the opposite of its ownership. The upgrade sets the right
        // to match ownership, so it has to flip both: Horsie goes from false to true and Beauty
        // from true to false. Without an upgrade both stay as written here.
        world.WriteSaved("Horse", {{"Version", c.version},
                                   {"ActiveHorseId", "id_horse_horsie"},
                                   {"HorseDataList", Json::array({Horse("id_horse_horsie", false, true),
                                                                  Horse("id_horse_beauty", true, false)})}});
        auto repository = Load();
        EXPECT_EQ(repository->GetHorseData("id_horse_horsie")->AllowPurchase, c.upgraded);
        EXPECT_EQ(repository->GetHorseData("id_horse_beauty")->AllowPurchase, !c.upgraded);
        // The saved version is read as a string only in the branch without an upgrade. The
        // conditional operator evaluates just the chosen side, which matters because converting
        // the null version to a string would throw.
        EXPECT_EQ(repository->DataCollection()->Version,
                  c.upgraded ? std::optional<std::string>("2") : c.version.get<std::string>());
    }
}

TEST_F(HorseCollectionTest, HorsesNoLongerAuthoredLeaveAndTheStartingHorseRunsWhenTheActiveOneLeft) {
    // Three things happen in this one load: the saved active horse is no longer authored, Beauty
    // is both saved and authored, and Horsie is authored but not saved.
    world.WriteSaved("Horse",
                     {{"Version", "2"},
                      {"ActiveHorseId", "id_horse_retired"},
                      {"HorseDataList", Json::array({Horse("id_horse_retired", true, true),
                                                     Horse("id_horse_beauty", true, true, "Bella")})}});
    auto repository = Load();
    const auto& horses = repository->GetHorseDataList();
    ASSERT_EQ(horses.size(), 2u);
    // The saved horse keeps its place and its state; the missing one joins after it.
    EXPECT_EQ(horses[0]->Id, "id_horse_beauty");
    EXPECT_EQ(horses[0]->Name, "Bella");
    EXPECT_EQ(horses[0]->HorseConditionDataList[0]->Value, 33);
    EXPECT_EQ(horses[1]->Id, "id_horse_horsie");
    // Looking up a horse that has left gives an empty result, so callers must test it before they
    // use it.
    EXPECT_FALSE(repository->GetHorseData("id_horse_retired"));
    // The fallback is the starting horse, wherever it stands in the list. Here it is second,
    // because Beauty was saved and kept the first place; taking the first horse would have been
    // wrong.
    EXPECT_EQ(repository->GetActiveHorseData(), horses[1]);
    EXPECT_TRUE(world.Console().Contains(engine::ConsoleLevel::Warning,
                                         "\"id_horse_retired\" is no longer in the stable"));
}

TEST_F(HorseCollectionTest, ActivationUnlockAndPurchaseRightsChangeOnlyTheHorseTheyName) {
    auto repository = Load();
    auto horsie = repository->GetHorseData("id_horse_horsie");
    auto beauty = repository->GetHorseData("id_horse_beauty");

    // Horsie is already active after the load. An unknown id must leave it active, and activating
    // it again must change nothing, so the check that follows covers both calls.
    repository->ActivateHorse("id_horse_unknown");
    repository->ActivateHorse("id_horse_horsie");
    EXPECT_EQ(repository->GetActiveHorseData(), horsie);
    repository->ActivateHorse("id_horse_beauty");
    EXPECT_EQ(repository->GetActiveHorseData(), beauty);
    EXPECT_EQ(repository->DataCollection()->ActiveHorseId, "id_horse_beauty");
    EXPECT_FALSE(world.Saved("Horse"));  // the horse manager saves after activating

    // With an unknown id neither call finds a horse, and neither writes the stable. The store is
    // still empty at this point, so a needless save would show.
    repository->UnlockHorse("id_horse_unknown");
    repository->SetAllowPurchaseHorse("id_horse_unknown", false);
    EXPECT_FALSE(world.Saved("Horse"));
    int owned = 0;
    beauty->HorseIsOwnedUpdatedEvent.Add([&](HorseItemData* sender, framework::ZEventArgs) {
        EXPECT_EQ(sender, beauty.get());
        ++owned;
    });
    // Unlocking marks the horse, tells its listeners once and saves, with no call to Save here.
    // Index 1 in the saved list is Beauty, because a new stable follows the authored order.
    repository->UnlockHorse("id_horse_beauty");
    EXPECT_TRUE(beauty->IsOwned);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ((*world.Saved("Horse"))["HorseDataList"][1]["IsOwned"], true);
    repository->SetAllowPurchaseHorse("id_horse_beauty", false);
    EXPECT_EQ((*world.Saved("Horse"))["HorseDataList"][1]["AllowPurchase"], false);
    // The activation above did not save. Its result reaches the store with the saves made by the
    // unlock and the purchase right, since they write the whole collection and not just the horse
    // that changed.
    EXPECT_EQ((*world.Saved("Horse"))["ActiveHorseId"], "id_horse_beauty");
}

TEST_F(HorseCollectionTest, ConditionsChangeInsideTheirLimitsAndTellTheirListeners) {
    auto repository = Load();
    auto beauty = repository->GetHorseData("id_horse_beauty");  // carrots 60 within 10..120
    std::vector<std::pair<int, bool>> heard;
    // The event hands over the same condition object that a lookup returns, already holding its
    // new value. That is why the listener can record the value straight from the arguments,
    // together with the animation flag as the caller passed it.
    beauty->HorseConditionUpdatedEvent.Add(
        [&](HorseItemData* sender, const HorseConditionUpdatedEventArgs& args) {
            EXPECT_EQ(sender, beauty.get());
            EXPECT_EQ(args.HorseConditionData, beauty->GetConditionData(HorseConditionType::Carrot));
            heard.emplace_back(args.HorseConditionData->Value, args.PlayAnimation);
        });
    // From 60, adding 100 would give 160 and stops at the upper limit of 120. Taking 200 from that
    // would give -80 and stops at the lower limit of 10, not at 0. Setting 70 lies inside the
    // limits and is taken as it is.
    beauty->IncreaseCondition(HorseConditionType::Carrot, 100, true);
    beauty->DecreaseCondition(HorseConditionType::Carrot, 200, false);
    beauty->UpdateCondition(HorseConditionType::Carrot, 70, true);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{120, true}, {10, false}, {70, true}}));

    // A horse without that condition changes and tells nothing.
    HorseItemData bare("id_bare", "Bare", true, false, {}, nullptr);
    int calls = 0;
    bare.HorseConditionUpdatedEvent.Add(
        [&](HorseItemData*, const HorseConditionUpdatedEventArgs&) { ++calls; });
    // Neither call adds the missing condition: no event is raised, and the lookup at the end still
    // finds nothing.
    bare.IncreaseCondition(HorseConditionType::Carrot, 5, true);
    bare.UpdateCondition(HorseConditionType::Carrot, 5, true);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(bare.GetConditionData(HorseConditionType::Carrot));

    std::string named;
    // The listener reads the name from the sender, so SetName has to store the new name before it
    // raises the event; otherwise "Horsie's" old or Beauty's former name would be recorded here.
    beauty->HorseNameUpdatedEvent.Add(
        [&](HorseItemData* sender, framework::ZEventArgs) { named = sender->Name; });
    beauty->SetName("Bella");
    EXPECT_EQ(named, "Bella");
}

}  // namespace
