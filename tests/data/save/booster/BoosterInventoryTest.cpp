// The player's boosters: the first run stocks every configured booster in ladder order (only
// Firecrackers unlocked, with three items) and saves at once; a saved inventory is completed, linked,
// put back into ladder order on every load, and keeps its counts and unlocks across a new packaged
// version; the count and activation operations.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>

#include "data/config/ConfigRepositoryName.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/json/SaveRepositoryHelper.h"
#include "framework/data/ZJson.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;

namespace {

// The packaged booster ladder, bottom to top.
const std::vector<BoosterType> kLadder = {
    BoosterType::Firecrackers, BoosterType::Duck,      BoosterType::ColorHaze, BoosterType::Bomb,
    BoosterType::FantasyFour,  BoosterType::TNT,       BoosterType::Storm,     BoosterType::Arsenal,
    BoosterType::BuffaloRush,  BoosterType::Paintball, BoosterType::DiceKing,  BoosterType::Kraken};

// Builds one saved item as JSON. The id is the kind in lower case behind a fixed prefix, so
// FantasyFour becomes id_booster_fantasyfour. Tests also compare whole saved entries with this
// object, so an extra or missing member in the saved form fails them.
Json Item(const std::string& kind, int count, bool unlocked) {
    std::string id = "id_booster_" + kind;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (auto& ch : id)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return {{"Id", id}, {"BoosterType", kind}, {"Count", count}, {"IsUnlocked", unlocked}};
}

class BoosterInventoryTest : public ::testing::Test {
protected:
    savetest::SaveWorld world;

    // Builds a new repository over the same store on each call, so a second call reads whatever
    // the first one or the test has saved since. The configuration is loaded just when it is not
    // there yet: a test that changes it must write its version before the first call.
    std::unique_ptr<BoosterDataRepository> Load() {
        if (!ConfigRepositoryContainer::Instance().BoosterConfig())
            world.LoadContainers();
        auto repository = world.Repository<BoosterDataRepository>(
            "Booster", SaveRepositoryHelper::CreateBoosterSerializerSettings());
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        return repository;
    }
    // Lists the kinds in the repository's order, so a comparison with kLadder checks order,
    // completeness and the absence of duplicates at once.
    static std::vector<BoosterType> Kinds(const BoosterDataRepository& repository) {
        std::vector<BoosterType> kinds;
        for (const auto& item : repository.GetBoosterItemDataList())
            kinds.push_back(item->BoosterType);
        return kinds;
    }
};

// Nothing is saved beforehand, so the load has to produce the whole inventory and write it without
// a separate save call.
TEST_F(BoosterInventoryTest, TheFirstRunStocksEveryBoosterLockedButThreeUnlockedFirecrackersAndSaves) {
    auto repository = Load();
    ASSERT_EQ(Kinds(*repository), kLadder);
    const auto* config = ConfigRepositoryContainer::Instance().BoosterConfig();
    for (const auto& item : repository->GetBoosterItemDataList()) {
        SCOPED_TRACE(framework::EnumCodec::Name(item->BoosterType));
        const bool first = item->BoosterType == BoosterType::Firecrackers;
        EXPECT_EQ(item->Count, first ? 3 : 0);
        EXPECT_EQ(item->IsUnlocked, first);
        // Compares pointers: the item must share the configuration's own record, not hold an equal
        // copy.
        EXPECT_EQ(item->ConfigData, config->GetBoosterConfigData(item->BoosterType));
        EXPECT_EQ(item->Id, item->ConfigData->Id);
    }
    // Each item is its kind's typed item, linked to its kind's record.
    auto duck = repository->GetBoosterItemData<DuckBoosterItemData>(BoosterType::Duck);
    ASSERT_TRUE(duck);
    // The typed item has a ConfigData of its own that hides the base class's member of the same
    // name. The loop above checked the base link; this checks the typed one, which gives access to
    // fields such as RowIndex.
    ASSERT_TRUE(duck->ConfigData);
    EXPECT_EQ(duck->ConfigData->RowIndex, 3);
    // Asking for a kind with another kind's type gives null and not a wrongly typed item.
    EXPECT_FALSE(repository->GetBoosterItemData<KrakenBoosterItemData>(BoosterType::Duck));
    EXPECT_EQ(repository->GetActiveBoosterItemData(),
              repository->GetBoosterItemData(BoosterType::Firecrackers));

    auto saved = world.Saved("Booster");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["ActiveBoosterType"], "Firecrackers");
    ASSERT_EQ((*saved)["BoosterItemDataList"].size(), 12u);
    EXPECT_EQ((*saved)["BoosterItemDataList"][0], Item("Firecrackers", 3, true));
    // Index 11 is the last of twelve, so this and the entry at index 0 pin both ends of the saved
    // ladder.
    EXPECT_EQ((*saved)["BoosterItemDataList"][11], Item("Kraken", 0, false));
}

// Eleven items are saved and twelve come back, sorted, with the missing one added.
TEST_F(BoosterInventoryTest, ASavedInventoryIsCompletedAndPutBackIntoLadderOrderOnEveryLoad) {
    // Out of order, Duck missing, Firecrackers used up, no active kind.
    world.WriteSaved(
        "Booster",
        {{"Version", "1"},
         {"BoosterItemDataList",
          Json::array({Item("Kraken", 2, true), Item("Bomb", 5, true), Item("Firecrackers", 0, true),
                       Item("ColorHaze", 1, false), Item("Storm", 0, false), Item("FantasyFour", 0, false),
                       Item("TNT", 0, false), Item("Arsenal", 0, false), Item("BuffaloRush", 0, false),
                       Item("Paintball", 0, false), Item("DiceKing", 0, false)})}});
    auto repository = Load();
    EXPECT_EQ(Kinds(*repository), kLadder);
    auto count = [&](BoosterType kind) { return repository->GetBoosterItemData(kind)->Count; };
    // Kraken was saved first and now stands last, so its count of 2 shows that the values moved
    // with their item.
    EXPECT_EQ(count(BoosterType::Kraken), 2);
    EXPECT_EQ(count(BoosterType::Bomb), 5);
    // The three free Firecrackers belong to the first run; a player who has used them up is not
    // given more by loading.
    EXPECT_EQ(count(BoosterType::Firecrackers), 0);
    EXPECT_EQ(count(BoosterType::Duck), 0);
    EXPECT_FALSE(repository->GetBoosterItemData(BoosterType::Duck)->IsUnlocked);
    EXPECT_TRUE(repository->GetBoosterItemData(BoosterType::Kraken)->IsUnlocked);
    // Without "ActiveBoosterType" the active kind is Firecrackers.
    EXPECT_EQ(repository->DataCollection()->ActiveBoosterType, BoosterType::Firecrackers);
    EXPECT_EQ(repository->GetActiveBoosterItemData()->BoosterType, BoosterType::Firecrackers);
    // What was saved is in ladder order too.
    EXPECT_EQ((*world.Saved("Booster"))["BoosterItemDataList"][1], Item("Duck", 0, false));
}

// Only the bad number is corrected: Bomb goes from -7 to 0 but stays unlocked, and Kraken keeps
// its 2.
TEST_F(BoosterInventoryTest, ANegativeSavedCountIsClampedToZeroWithAWarningAndSaved) {
    world.WriteSaved(
        "Booster", {{"Version", "1"},
                    {"BoosterItemDataList", Json::array({Item("Bomb", -7, true), Item("Kraken", 2, true)})}});
    auto repository = Load();
    EXPECT_EQ(repository->GetBoosterItemData(BoosterType::Bomb)->Count, 0);
    EXPECT_TRUE(repository->GetBoosterItemData(BoosterType::Bomb)->IsUnlocked);
    EXPECT_EQ(repository->GetBoosterItemData(BoosterType::Kraken)->Count, 2) << "the others stay";
    // The warning has to name both the old value and the booster, since the clamped item no longer
    // shows what was saved.
    EXPECT_TRUE(world.Console().Contains(engine::ConsoleLevel::Warning, "count -7 of the booster Bomb"));
    const auto saved = world.Saved("Booster");
    ASSERT_TRUE(saved);
    // Checks the store and not the repository, so the corrected count must have been written back
    // during the load.
    for (const auto& item : (*saved)["BoosterItemDataList"])
        EXPECT_GE(item["Count"].get<int>(), 0) << item.dump();
}

TEST_F(BoosterInventoryTest, AnActiveKindWithoutAnItemLeavesNoActiveItemAndAnUnconfiguredItemGoesLast) {
    // The configuration lacks Kraken; the player still has Kraken items.
    Json config =
        Json::parse(configtest::ReadFile(world.Root() + "/Data/Config/Serializable/BoosterConfig.json"));
    // Removes the last of the twelve records, which is Kraken because the packaged array is in
    // ladder order.
    config["BoosterConfigDataArray"].erase(config["BoosterConfigDataArray"].size() - 1);
    // Has to come before Load, which reads the configuration on its first call in the test.
    world.WriteConfig(ConfigRepositoryName::Booster, config);
    world.WriteSaved(
        "Booster", {{"Version", "1"},
                    {"ActiveBoosterType", "Kraken"},
                    {"BoosterItemDataList", Json::array({Item("Kraken", 4, true), Item("Duck", 1, true)})}});
    auto repository = Load();
    auto kinds = Kinds(*repository);
    // Eleven configured boosters plus the saved Kraken: an item without a configuration record is
    // kept, not dropped, and sorts behind the others.
    ASSERT_EQ(kinds.size(), 12u);
    EXPECT_EQ(kinds.back(), BoosterType::Kraken);
    auto kraken = repository->GetBoosterItemData<KrakenBoosterItemData>(BoosterType::Kraken);
    ASSERT_TRUE(kraken);
    EXPECT_EQ(kraken->Count, 4);
    // Both links, the base class's and the typed one, stay null, so code that uses an item's
    // ConfigData has to allow for that.
    EXPECT_FALSE(kraken->BoosterItemData::ConfigData);
    EXPECT_FALSE(kraken->ConfigData);
    EXPECT_EQ(repository->GetActiveBoosterItemData(), kraken);

    // The second half replaces the saved copy while the configuration still lacks Kraken, so
    // completing the inventory does not add a Kraken item.
    world.WriteSaved("Booster", {{"Version", "1"},
                                 {"ActiveBoosterType", "Kraken"},
                                 {"BoosterItemDataList", Json::array({Item("Duck", 1, true)})}});
    repository = Load();
    // The player's choice is kept as saved even though no item answers to it; callers get null for
    // the active item and no fallback to Firecrackers.
    EXPECT_EQ(repository->DataCollection()->ActiveBoosterType, BoosterType::Kraken);
    EXPECT_FALSE(repository->GetActiveBoosterItemData());
}

TEST_F(BoosterInventoryTest, ANewPackagedVersionKeepsThePlayersCountsUnlocksAndChoice) {
    // The new default disagrees with the saved copy on purpose: it gives one unlocked Duck where
    // the player has none and a locked one, and makes Firecrackers active where the player chose
    // Bomb.
    world.WriteDefault("Booster", Json::parse(R"({"Version":"2","ActiveBoosterType":"Firecrackers",
        "BoosterItemDataList":[{"Id":"id_booster_duck","BoosterType":"Duck","Count":1,"IsUnlocked":true}]})"));
    world.WriteSaved(
        "Booster", {{"Version", "1"},
                    {"ActiveBoosterType", "Bomb"},
                    {"BoosterItemDataList", Json::array({Item("Firecrackers", 0, true), Item("Bomb", 7, true),
                                                         Item("Duck", 0, false)})}});
    auto repository = Load();
    EXPECT_EQ(repository->DataCollection()->Version, "2");
    EXPECT_EQ(Kinds(*repository), kLadder);
    auto item = [&](BoosterType kind) { return repository->GetBoosterItemData(kind); };
    // Neither the new version nor the completion tops up a count the player has used down to zero.
    EXPECT_EQ(item(BoosterType::Firecrackers)->Count, 0);
    EXPECT_EQ(item(BoosterType::Bomb)->Count, 7);
    EXPECT_TRUE(item(BoosterType::Bomb)->IsUnlocked);
    // The saved state wins over the default's for a booster the player already had.
    EXPECT_EQ(item(BoosterType::Duck)->Count, 0);
    EXPECT_FALSE(item(BoosterType::Duck)->IsUnlocked);
    EXPECT_EQ(repository->GetActiveBoosterItemData(), item(BoosterType::Bomb));
    // The merged result is written back under the new version during the load.
    EXPECT_EQ((*world.Saved("Booster"))["Version"], "2");
}

TEST_F(BoosterInventoryTest, CountsStopAtZeroAndActivationAndUnlockChangeOnlyWhatTheyName) {
    auto repository = Load();
    auto firecrackers = repository->GetBoosterItemData(BoosterType::Firecrackers);
    // Three in stock less five stops at 0 and does not become -2.
    firecrackers->DecreaseCount(5);
    EXPECT_EQ(firecrackers->Count, 0);
    firecrackers->IncreaseCount(4);
    // UpdateCount sets the count and does not add to it: from 4, adding -1 would leave 3, but
    // setting -1 is clamped to 0.
    firecrackers->UpdateCount(-1);
    EXPECT_EQ(firecrackers->Count, 0);
    firecrackers->UpdateCount(INT_MAX);
    // One more than INT_MAX would overflow a signed int, so the count stays at the limit.
    firecrackers->IncreaseCount(1);
    EXPECT_EQ(firecrackers->Count, INT_MAX);

    repository->ActivateBoosterItem(BoosterType::Firecrackers);
    EXPECT_EQ(repository->GetActiveBoosterItemData(), firecrackers);
    // Storm is still locked and has a count of 0 here; activation checks neither, so a caller that
    // cares must do so first.
    repository->ActivateBoosterItem(BoosterType::Storm);
    EXPECT_EQ(repository->DataCollection()->ActiveBoosterType, BoosterType::Storm);
    EXPECT_EQ(repository->GetActiveBoosterItemData(), repository->GetBoosterItemData(BoosterType::Storm));

    repository->UnlockBoosterItem("id_booster_storm");
    // An id that matches no item is ignored, leaving the other items as they were.
    repository->UnlockBoosterItem("id_booster_unknown");
    int unlocked = 0;
    for (const auto& item : repository->GetBoosterItemDataList())
        unlocked += item->IsUnlocked ? 1 : 0;
    // Firecrackers from the first run and Storm from the call above; activating Storm did not
    // unlock it, and the unknown id added nothing.
    EXPECT_EQ(unlocked, 2);
    EXPECT_TRUE(repository->GetBoosterItemData(BoosterType::Storm)->IsUnlocked);
    // Neither operation saves: the booster manager does after calling them.
    EXPECT_EQ((*world.Saved("Booster"))["ActiveBoosterType"], "Firecrackers");
}

}  // namespace
