// The game's packaged data as shipped: every saved collection loads from its packaged default against the
// packaged configuration without a console error, and the configuration's cross references (the store
// products of the boosters, the horses and avatar sets rewards name) resolve.
#include <gtest/gtest.h>

#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/economy/ProfileConfigDataRepository.h"
#include "data/config/economy/TrophyConfigDataRepository.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/economy/CurrencyDataRepository.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/json/SaveRepositoryHelper.h"
#include "data/save/store/StoreDataRepository.h"
#include "support/data/SaveTestSupport.h"

namespace {

// Guards the shipped data itself, so a wrong id or a missing entry in a packaged file fails here
// and not in the running game. Each test builds its own SaveWorld, whose constructor copies the
// packaged data in, and calls LoadContainers before it touches the configuration singletons. The
// first test builds five repositories straight from the world, without the player-data container,
// and loads them. The second loads no saved collection: it follows ids from boosters to store
// products, then gathers rewards from three configurations into one list and looks up what they
// name.
TEST(PackagedDataTest, EverySavedCollectionLoadsFromItsPackagedDefault) {
    savetest::SaveWorld world;
    world.LoadContainers();
    ASSERT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    auto currency = world.Repository<CurrencyDataRepository>(UserRepositoryName::Currency);
    auto energy = world.Repository<EnergyDataRepository>(UserRepositoryName::Energy);
    // Of the five, this one is built with serializer settings of its own; the others leave the
    // argument out and get a default converter.
    auto booster = world.Repository<BoosterDataRepository>(
        UserRepositoryName::Booster, SaveRepositoryHelper::CreateBoosterSerializerSettings());
    auto horse = world.Repository<HorseDataRepository>(UserRepositoryName::Horse);
    auto store = world.Repository<StoreDataRepository>(UserRepositoryName::Store);
    EXPECT_TRUE(savetest::SaveWorld::Load(*currency));
    EXPECT_TRUE(savetest::SaveWorld::Load(*energy));
    EXPECT_TRUE(savetest::SaveWorld::Load(*booster));
    EXPECT_TRUE(savetest::SaveWorld::Load(*horse));
    EXPECT_TRUE(savetest::SaveWorld::Load(*store));
    // One item for each of the twelve kinds of the packaged ladder, so adding a booster to the
    // configuration means raising this number.
    EXPECT_EQ(booster->GetBoosterItemDataList().size(), 12u);
    EXPECT_TRUE(horse->GetActiveHorseData());
    EXPECT_EQ(world.ErrorsContaining(""), 0);
}

TEST(PackagedDataTest, TheConfigurationsReferencesResolve) {
    savetest::SaveWorld world;
    world.LoadContainers();
    const auto& config = ConfigRepositoryContainer::Instance();
    const auto* horses = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    const auto* store = config.StoreConfig();

    // A booster names two products, and both must grant that same booster: a product that exists
    // but rewards another kind fails too.
    for (const auto& b : config.BoosterConfig()->GetBoosterConfigDataArray()) {
        SCOPED_TRACE(b->Id);
        for (const auto& id : {b->PlayStoreProductId, b->AddStoreProductId}) {
            auto product = store->GetStoreProductConfigData(id);
            // ASSERT and not EXPECT, because the next line dereferences the product; the same
            // holds for the reward below.
            ASSERT_TRUE(product) << id;
            auto reward = std::dynamic_pointer_cast<const BoosterItemRewardData>(product->RewardData);
            ASSERT_TRUE(reward) << id;
            EXPECT_EQ(reward->BoosterType, b->BoosterType);
        }
    }

    std::vector<RewardDataPtr> rewards;
    for (const auto& level : config.TrophyConfig()->GetTrophyConfigData()->TrophyLevelConfigDataList)
        rewards.insert(rewards.end(), level->RewardDataList.begin(), level->RewardDataList.end());
    for (const auto& derby : config.DerbyConfig()->GetDerbyConfigDataList())
        for (const auto& round : derby->RoundConfigDataList)
            rewards.insert(rewards.end(), round->RewardDataList.begin(), round->RewardDataList.end());
    // A deal holds its reward as pointer to const, unlike the list's element type. The cast just
    // lets it join the list; the checks below read through const types again.
    for (const auto& deal : store->GetStoreDailyDealConfigDataList())
        rewards.push_back(std::const_pointer_cast<RewardData>(deal->RewardData));
    // Without this an empty list would let the loop below pass with nothing checked.
    EXPECT_FALSE(rewards.empty());
    for (const auto& reward : rewards) {
        ASSERT_TRUE(reward);
        // The three casts are independent, and a reward that matches none of them passes with just
        // the null check above.
        if (auto h = std::dynamic_pointer_cast<const HorseRewardData>(reward)) {
            EXPECT_TRUE(horses->GetHorseConfigData(h->HorseId)) << h->HorseId;
        }
        if (auto h = std::dynamic_pointer_cast<const HorsePurchaseRewardData>(reward)) {
            EXPECT_TRUE(horses->GetHorseConfigData(h->HorseId)) << h->HorseId;
        }
        if (auto a = std::dynamic_pointer_cast<const AvatarSetRewardData>(reward)) {
            EXPECT_TRUE(config.ProfileConfig()->GetAvatarSetConfigData(a->AvatarSetId)) << a->AvatarSetId;
        }
    }
}

}  // namespace
