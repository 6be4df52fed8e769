// The booster configuration: every kind reads as its own record with its parameters and effect, the
// ladder order (rank, then tier, ties in file order) is fixed on every load, lookups take the first
// record of a kind, and records the game cannot use stop the load.
#include <gtest/gtest.h>

#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/json/ConfigRepositoryHelper.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "support/data/ConfigTestSupport.h"
#include "support/framework/RepositoryLoading.h"

using framework::Json;

namespace {

Json Booster(const std::string& kind, const std::string& rank, int tier, const std::string& id) {
    return {{"BoosterType", kind},
            {"RankConfigData", {{"Rank", rank}, {"Tier", tier}}},
            {"Id", id},
            {"PlayStoreProductId", id + "_play"},
            {"AddStoreProductId", id + "_add"},
            {"Name", kind},
            {"ActivationRequirementsConfig", {{"TileColorType", "Blue"}, {"Count", 12}}}};
}

Json Collection(Json boosters) {
    return {{"Version", "1"},
            {"BoosterConfigDataArray", std::move(boosters)},
            {"BoosterGiftData",
             {{"BoosterItemRewardData",
               {{"Type", "BoosterItem"}, {"BoosterType", "Kraken"}, {"BoosterItemCount", 1}}}}}};
}

class BoosterConfigTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    std::unique_ptr<BoosterConfigDataRepository> Load(const Json& text, bool* succeeded = nullptr) {
        world.WriteConfig("BoosterConfig", text);
        auto repository = world.Repository<BoosterConfigDataRepository>(
            "BoosterConfig", ConfigRepositoryHelper::CreateBoosterConfigSerializerSettings());
        const bool ok = testing_support::LoadSucceeded(*repository);
        if (succeeded)
            *succeeded = ok;
        return repository;
    }

    static std::vector<std::string> Ids(const std::vector<BoosterConfigDataPtr>& boosters) {
        std::vector<std::string> ids;
        for (const auto& b : boosters)
            ids.push_back(b->Id);
        return ids;
    }
};

TEST_F(BoosterConfigTest, EveryLoadPutsTheLadderInRankThenTierOrderKeepingTiesInFileOrder) {
    // The file's (Gold, 1), (Bronze, 2), (Bronze, 1), (Gold, 1), several times over: enough records that
    // an order which is not stable would show.
    const std::pair<const char*, int> pattern[] = {{"Gold", 1}, {"Bronze", 2}, {"Bronze", 1}, {"Gold", 1}};
    const char* kinds[] = {"Storm", "Duck", "Firecrackers", "Arsenal"};
    Json boosters = Json::array();
    std::vector<std::string> bronze1, bronze2, gold1;
    for (int round = 0; round < 6; ++round)
        for (int i = 0; i < 4; ++i) {
            const std::string id = std::to_string(round) + "_" + std::to_string(i);
            boosters.push_back(Booster(kinds[i], pattern[i].first, pattern[i].second, id));
            (i == 1 ? bronze2 : i == 2 ? bronze1 : gold1).push_back(id);
        }
    std::vector<std::string> ladder = bronze1;
    ladder.insert(ladder.end(), bronze2.begin(), bronze2.end());
    ladder.insert(ladder.end(), gold1.begin(), gold1.end());

    auto repository = Load(Collection(boosters));
    EXPECT_EQ(Ids(repository->GetBoosterConfigDataArray()), ladder);
    EXPECT_EQ(repository->GetBoosterConfigData(BoosterType::Storm)->Id, "0_0");
    // Loading again (the container's second start) sorts the file's order again, the same way.
    repository->Load();
    EXPECT_EQ(Ids(repository->GetBoosterConfigDataArray()), ladder);
}

TEST_F(BoosterConfigTest, IsHigherOrSameRankComparesRankFirstThenTier) {
    struct Case {
        BoosterRankConfigData self, other;
        bool expected;
    } cases[] = {{{StarRank::Silver, 3}, {StarRank::Gold, 1}, false},
                 {{StarRank::Gold, 1}, {StarRank::Silver, 3}, true},
                 {{StarRank::Gold, 2}, {StarRank::Gold, 2}, true},
                 {{StarRank::Gold, 1}, {StarRank::Gold, 2}, false},
                 {{StarRank::Diamond, 0}, {StarRank::Bronze, 9}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.self.IsHigherOrSameRank(c.other), c.expected)
            << static_cast<int>(c.self.Rank) << "/" << c.self.Tier << " vs " << static_cast<int>(c.other.Rank)
            << "/" << c.other.Tier;
}

TEST_F(BoosterConfigTest, EachKindReadsAsItsRecordWithItsParametersAndEffect) {
    Json boosters = Json::array();
    auto add = [&](const std::string& kind, Json own) {
        Json b = Booster(kind, "Bronze", static_cast<int>(boosters.size()), "id_" + kind);
        for (auto it = own.begin(); it != own.end(); ++it)
            b[it.key()] = it.value();
        boosters.push_back(b);
    };
    add("Firecrackers", {{"TileCount", 6}});
    add("Duck", {{"RowIndex", 3}});
    add("ColorHaze", {{"TileCount", 8}});
    add("Bomb", {{"AffectedVerticalAreaSize", 3}, {"AffectedHorizontalAreaSize", 4}});
    add("FantasyFour", Json::object());
    add("TNT", {{"AffectedVerticalAreaSize", 5}, {"AffectedHorizontalAreaSize", 6}});
    add("Storm", {{"AffectedVerticalAreaSize", 7}, {"AffectedHorizontalAreaSize", 1}});
    add("Arsenal", {{"CannonballCountRange", {{"Min", 3}, {"Max", 6}}}});
    add("BuffaloRush", {{"RowIndexList", {1, 3, 5}}});
    add("Paintball", {{"TileCountRange", {{"Min", 8}, {"Max", 12}}}});
    add("DiceKing", {{"TileCountRange", {{"Min", 2}, {"Max", 9}}}});
    // A kind's effect given in the file replaces the one its record sets.
    add("Kraken", {{"BoosterEffectType", "ColorChange"}});
    bool ok = false;
    auto repository = Load(Collection(boosters), &ok);
    ASSERT_TRUE(ok);

    auto get = [&](BoosterType kind) { return repository->GetBoosterConfigData(kind); };
    EXPECT_EQ(std::dynamic_pointer_cast<const FirecrackersBoosterConfigData>(get(BoosterType::Firecrackers))
                  ->TileCount,
              6);
    EXPECT_EQ(std::dynamic_pointer_cast<const DuckBoosterConfigData>(get(BoosterType::Duck))->RowIndex, 3);
    EXPECT_EQ(
        std::dynamic_pointer_cast<const ColorHazeBoosterConfigData>(get(BoosterType::ColorHaze))->TileCount,
        8);
    auto bomb = std::dynamic_pointer_cast<const BombBoosterConfigData>(get(BoosterType::Bomb));
    EXPECT_EQ(bomb->AffectedVerticalAreaSize, 3);
    EXPECT_EQ(bomb->AffectedHorizontalAreaSize, 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<const FantasyFourBoosterConfigData>(get(BoosterType::FantasyFour)));
    EXPECT_EQ(std::dynamic_pointer_cast<const TNTBoosterConfigData>(get(BoosterType::TNT))
                  ->AffectedHorizontalAreaSize,
              6);
    EXPECT_EQ(std::dynamic_pointer_cast<const StormBoosterConfigData>(get(BoosterType::Storm))
                  ->AffectedVerticalAreaSize,
              7);
    EXPECT_EQ(std::dynamic_pointer_cast<const ArsenalBoosterConfigData>(get(BoosterType::Arsenal))
                  ->CannonballCountRange,
              MinMaxComponent(3, 6));
    EXPECT_EQ(std::dynamic_pointer_cast<const BuffaloRushBoosterConfigData>(get(BoosterType::BuffaloRush))
                  ->RowIndexList,
              (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(std::dynamic_pointer_cast<const PaintballBoosterConfigData>(get(BoosterType::Paintball))
                  ->TileCountRange,
              MinMaxComponent(8, 12));
    EXPECT_EQ(std::dynamic_pointer_cast<const DiceKingBoosterConfigData>(get(BoosterType::DiceKing))
                  ->TileCountRange,
              MinMaxComponent(2, 9));
    ASSERT_TRUE(std::dynamic_pointer_cast<const KrakenBoosterConfigData>(get(BoosterType::Kraken)));

    for (const auto& b : repository->GetBoosterConfigDataArray()) {
        SCOPED_TRACE(b->Id);
        const bool recolours = b->BoosterType == BoosterType::ColorHaze ||
                               b->BoosterType == BoosterType::Paintball ||
                               b->BoosterType == BoosterType::Kraken;
        EXPECT_EQ(b->BoosterEffectType,
                  recolours ? BoosterEffectType::ColorChange : BoosterEffectType::Blast);
        EXPECT_EQ(b->AddStoreProductId, b->Id + "_add");
        EXPECT_EQ(b->ActivationRequirementsConfig->TileColorType, BoardTileColorType::Blue);
        // What the game writes reads back as the same record.
        Json written;
        b->ToJson(written);
        framework::ZJsonSerializerSettings settings =
            ConfigRepositoryHelper::CreateBoosterConfigSerializerSettings();
        framework::ZJsonSerializerSettings::Scope scope(&settings);
        Json again;
        JsonSubtypeHelper::BoosterConfigDataConverter().Read(written)->ToJson(again);
        EXPECT_EQ(again, written);
    }
    auto gift = repository->GetBoosterGiftData();
    ASSERT_TRUE(gift && gift->BoosterItemRewardData);
    EXPECT_EQ(gift->BoosterItemRewardData->BoosterType, BoosterType::Kraken);
    EXPECT_EQ(gift->BoosterItemRewardData->BoosterItemCount, 1);
}

TEST_F(BoosterConfigTest, LookupsTakeTheFirstRecordOfAKindInLadderOrderAndNoneForAMissingKind) {
    auto repository = Load(Collection(Json::array(
        {Booster("Duck", "Silver", 1, "duck_silver"), Booster("Duck", "Bronze", 1, "duck_bronze")})));
    EXPECT_EQ(repository->GetBoosterConfigData(BoosterType::Duck)->Id, "duck_bronze");
    EXPECT_FALSE(repository->GetBoosterConfigData(BoosterType::Kraken));
    EXPECT_EQ(world.ErrorsContaining(
                  "Validate: Booster \"duck_bronze\": the kind Duck is configured more than once"),
              1);
    // A record without a kind reads as the plain record.
    Json plain = Booster("Duck", "Gold", 1, "no_kind");
    plain.erase("BoosterType");
    repository = Load(Collection(Json::array({plain})));
    const auto& only = repository->GetBoosterConfigDataArray().at(0);
    EXPECT_EQ(typeid(*only), typeid(BoosterConfigData));
    EXPECT_EQ(only->BoosterType, BoosterType::Firecrackers);
}

TEST_F(BoosterConfigTest, ARecordWithoutRankOrChargeOrAFileWithoutTheGiftDoesNotLoad) {
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* problem;
    } cases[] = {
        {"no rank", [](Json& j) { j["BoosterConfigDataArray"][1].erase("RankConfigData"); },
         "Booster \"b\": RankConfigData is missing"},
        {"a null rank", [](Json& j) { j["BoosterConfigDataArray"][1]["RankConfigData"] = nullptr; },
         "Booster \"b\": RankConfigData is missing"},
        {"no charge", [](Json& j) { j["BoosterConfigDataArray"][0].erase("ActivationRequirementsConfig"); },
         "Booster \"a\": ActivationRequirementsConfig is missing"},
        {"no gift", [](Json& j) { j.erase("BoosterGiftData"); }, "BoosterGiftData is missing"},
        {"a gift without its reward", [](Json& j) { j["BoosterGiftData"] = Json::object(); },
         "BoosterGiftData is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json text =
            Collection(Json::array({Booster("Duck", "Gold", 1, "a"), Booster("Bomb", "Gold", 2, "b")}));
        c.spoil(text);
        world.Console().Clear();
        bool ok = true;
        auto repository = Load(text, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(repository->GetBoosterConfigDataArray().empty());
        EXPECT_EQ(world.ErrorsContaining(c.problem), 1);
    }
}

}  // namespace
