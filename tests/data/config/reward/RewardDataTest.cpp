// Rewards: every kind reads from its configuration JSON as its own record, built through its
// constructor, and writes back the same JSON; rewards made in code write the same form; a reward whose
// kind is missing or unknown cannot be built. Also the currency amount's floor and ceiling.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/config/economy/CurrencyData.h"
#include "data/config/economy/TrophyConfigDataRepository.h"
#include "data/config/json/ConfigRepositoryHelper.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "data/config/reward/RewardData.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;
using framework::ZJsonSerializerSettings;

namespace {

// Turns reward JSON into records and back, and checks that the two forms agree. Read builds a
// record through the subtype converter under the trophy configuration's settings, As narrows it to
// the type a case expects, and Written serializes it for a comparison as exact text. One case goes
// through a whole repository instead, and the last test leaves JSON aside for CurrencyData's
// arithmetic. In Read the settings are declared before the scope that points at them, so they are
// destroyed after it.
std::shared_ptr<RewardData> Read(const Json& j) {
    const ZJsonSerializerSettings settings = ConfigRepositoryHelper::CreateTrophyConfigSerializerSettings();
    ZJsonSerializerSettings::Scope scope(&settings);
    return JsonSubtypeHelper::RewardDataConverter().Read(j);
}

Json Written(const RewardData& reward) {
    Json j;
    reward.ToJson(j);
    return j;
}

// The result refers to the object the caller's pointer owns, so it is valid as long as that
// pointer keeps it. A failed cast throws rather than dereferencing null. A record derived from T
// would pass too, so the kind is checked separately.
template <class T>
const T& As(const std::shared_ptr<RewardData>& reward) {
    auto typed = std::dynamic_pointer_cast<T>(reward);
    if (!typed)
        throw std::runtime_error("the reward is not of the expected record type");
    return *typed;
}

// text and written differ where more than one input form is accepted: EnergyType "Slot" is written
// back as 0, and Type 3 as "HorsePurchase".
struct KindCase {
    const char* name;
    // As a configuration file may hold it (enumerations by name or number).
    const char* text;
    RewardType type;
    // As the game writes it: enumerations by name where the record says so, numbers otherwise.
    const char* written;
    std::function<void(const std::shared_ptr<RewardData>&)> check;
};

TEST(RewardDataTest, EveryKindReadsAsItsRecordAndWritesTheSameJsonBack) {
    // One row per RewardType entry, since the number of rows is compared with the enumeration's
    // table at the end; a new kind needs a row here. The written texts must have no spaces and
    // keep the record's member order, because they are compared with dump() character by
    // character.
    const KindCase cases[] = {
        {"currency", R"({"Type":"Currency","CurrencyData":{"Type":"Gold","Value":250}})",
         RewardType::Currency, R"({"Type":"Currency","CurrencyData":{"Type":"Gold","Value":250}})",
         [](const auto& r) {
             EXPECT_EQ(As<CurrencyRewardData>(r).CurrencyData, CurrencyData(CurrencyType::Gold, 250));
         }},
        {"energy, its kind by name", R"({"Type":"Energy","EnergyType":"Slot","EnergyAmount":5})",
         RewardType::Energy, R"({"Type":"Energy","EnergyType":0,"EnergyAmount":5})",
         [](const auto& r) { EXPECT_EQ(As<EnergyRewardData>(r).EnergyAmount, 5); }},
        {"horse", R"({"Type":"Horse","HorseId":"id_horse_beauty"})", RewardType::Horse,
         R"({"Type":"Horse","HorseId":"id_horse_beauty"})",
         [](const auto& r) { EXPECT_EQ(As<HorseRewardData>(r).HorseId, "id_horse_beauty"); }},
        {"horse purchase, kind by number", R"({"Type":3,"HorseId":"id_horse_beauty"})",
         RewardType::HorsePurchase, R"({"Type":"HorsePurchase","HorseId":"id_horse_beauty"})",
         [](const auto& r) { EXPECT_EQ(As<HorsePurchaseRewardData>(r).HorseId, "id_horse_beauty"); }},
        {"horse condition", R"({"Type":"HorseCondition","HorseConditionType":0,"HorseConditionValue":40})",
         RewardType::HorseCondition,
         R"({"Type":"HorseCondition","HorseConditionType":0,"HorseConditionValue":40})",
         [](const auto& r) {
             EXPECT_EQ(As<HorseConditionRewardData>(r).HorseConditionType, HorseConditionType::Carrot);
             EXPECT_EQ(As<HorseConditionRewardData>(r).HorseConditionValue, 40);
         }},
        {"booster charge", R"({"Type":"GameplayBooster","Value":6})", RewardType::GameplayBooster,
         R"({"Type":"GameplayBooster","Value":6})",
         [](const auto& r) { EXPECT_EQ(As<GameplayBoosterRewardData>(r).Value, 6); }},
        {"booster items, kind by number", R"({"Type":"BoosterItem","BoosterType":11,"BoosterItemCount":2})",
         RewardType::BoosterItem, R"({"Type":"BoosterItem","BoosterType":"Kraken","BoosterItemCount":2})",
         [](const auto& r) {
             // 11 is read as Kraken and written as the name, so both forms have to be accepted on
             // input.
             EXPECT_EQ(As<BoosterItemRewardData>(r).BoosterType, BoosterType::Kraken);
             EXPECT_EQ(As<BoosterItemRewardData>(r).BoosterItemCount, 2);
         }},
        {"derby mode", R"({"Type":"DerbyMode","DerbyMode":1})", RewardType::DerbyMode,
         R"({"Type":"DerbyMode","DerbyMode":"GrandPrix"})",
         [](const auto& r) { EXPECT_EQ(As<DerbyModeRewardData>(r).DerbyMode, DerbyMode::GrandPrix); }},
        {"feature", R"({"Type":"Feature","FeatureType":"Multiplier"})", RewardType::Feature,
         R"({"Type":"Feature","FeatureType":"Multiplier"})",
         [](const auto& r) { EXPECT_EQ(As<FeatureRewardData>(r).FeatureType, FeatureType::Multiplier); }},
        {"avatar set", R"({"Type":"AvatarSet","AvatarSetId":"id_avatar_set_01"})", RewardType::AvatarSet,
         R"({"Type":"AvatarSet","AvatarSetId":"id_avatar_set_01"})",
         [](const auto& r) { EXPECT_EQ(As<AvatarSetRewardData>(r).AvatarSetId, "id_avatar_set_01"); }},
    };
    int kinds = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reward = Read(Json::parse(c.text));
        // Stops the test on null, as the lines below dereference the reward.
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->Type, c.type);
        EXPECT_EQ(reward->GetType(), c.type);
        c.check(reward);
        EXPECT_EQ(Written(*reward).dump(), c.written);
        // What the game writes reads back the same.
        auto again = Read(Json::parse(c.written));
        // typeid on the dereferenced pointers compares the runtime record types, not the shared
        // base type.
        EXPECT_EQ(typeid(*again), typeid(*reward));
        EXPECT_EQ(Written(*again).dump(), c.written);
        ++kinds;
    }
    // Fails when an enumeration entry has no row. It counts rows, not distinct kinds, so each row
    // must stand for a different kind.
    EXPECT_EQ(kinds, static_cast<int>(std::size(framework::ZEnumTable<RewardType>::entries)));
}

TEST(RewardDataTest, RewardsMadeInCodeCarryTheirKindAndWriteTheConfigurationForm) {
    // The kind is not an argument: the constructor sets Type itself, so a reward made in code is
    // written with the member that Read needs to choose a record.
    BoosterItemRewardData booster(BoosterType::Kraken, 2);
    EXPECT_EQ(booster.Type, RewardType::BoosterItem);
    EXPECT_EQ(Written(booster).dump(),
              R"({"Type":"BoosterItem","BoosterType":"Kraken","BoosterItemCount":2})");
    EnergyRewardData energy(EnergyType::Slot, 3);
    EXPECT_EQ(energy.Type, RewardType::Energy);
    CurrencyRewardData gold(CurrencyData(CurrencyType::Gold, 40));
    EXPECT_EQ(gold.Type, RewardType::Currency);
    EXPECT_EQ(gold.CurrencyData.Value, 40);
}

TEST(RewardDataTest, AMissingMemberTakesTheConstructorsDefaultAndAWrongOneNamesItself) {
    auto horse = Read(Json::parse(R"({"Type":"Horse"})"));
    EXPECT_EQ(As<HorseRewardData>(horse).HorseId, "");
    // A try block rather than EXPECT_THROW, because the message matters: it has to carry the
    // member's name in quotes. FAIL() returns from the test if nothing is thrown, and an exception
    // of another type escapes and fails it as well.
    try {
        Read(Json::parse(R"({"Type":"Energy","EnergyAmount":"five"})"));
        FAIL() << "a text amount was read";
    } catch (const framework::JsonFormatException& e) {
        EXPECT_NE(std::string(e.what()).find("\"EnergyAmount\""), std::string::npos) << e.what();
    }
}

TEST(RewardDataTest, ARewardWithoutAKnownKindCannotBeBuiltAndFailsItsCollection) {
    // No Type at all, a name outside the enumeration and a number outside it: each throws instead
    // of giving null or a default record.
    for (const char* text : {R"({"AvatarSetId":"x"})", R"({"Type":"Gems"})", R"({"Type":10})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read(Json::parse(text)), framework::JsonFormatException);
    }

    // The same missing kind, now inside a trophy level's reward list. The bad reward is not
    // skipped: it fails the load of the whole collection.
    configtest::ConfigWorld world;
    world.WriteConfig("TrophyConfig",
                      std::string(R"({"Version":"1","TrophyConfigData":{"TrophyLevelConfigDataList":[
        {"Id":"l1","RequiredTrophyCount":5,"RewardDataList":[{"AvatarSetId":"x"}]}]}})"));
    auto repository = world.Repository<TrophyConfigDataRepository>(
        "TrophyConfig", ConfigRepositoryHelper::CreateTrophyConfigSerializerSettings());
    bool failed = false;
    // The listener is added before Load, because the flag is read as soon as Load returns.
    repository->OnLoadFail().Add([&](framework::IZRepository&) { failed = true; });
    repository->Load();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(repository->GetTrophyConfigData() == nullptr);
    EXPECT_EQ(world.ErrorsContaining(
                  "(Key: Data/Config/Serializable/TrophyConfig) - Message: Data DeSerialization Fail!"),
              1);
}

TEST(CurrencyDataTest, DecreaseAndUpdateStopAtZeroAndNoChangeWrapsAround) {
    struct Case {
        const char* name;
        int start;
        // 3 - 10 would be -7 and is raised to 0, whereas 3 + (-5) stays at -2, since increasing
        // has a ceiling but no floor. INT_MAX - 5 + 100 does not fit an int and stops at INT_MAX.
        // -5 - INT_MAX lies 4 below INT_MIN; wrapped around, it would come out as a large positive
        // balance, but 0 is expected.
        std::function<void(CurrencyData&)> change;
        int expected;
    } cases[] = {
        {"decrease below zero", 3, [](CurrencyData& c) { c.DecreaseValue(10); }, 0},
        {"update to a negative value", 3, [](CurrencyData& c) { c.UpdateValue(-1); }, 0},
        {"increase is not floored", 3, [](CurrencyData& c) { c.IncreaseValue(-5); }, -2},
        {"increase stops at the largest balance", INT_MAX - 5, [](CurrencyData& c) { c.IncreaseValue(100); },
         INT_MAX},
        {"decreasing by a negative amount stops there too", INT_MAX - 5,
         [](CurrencyData& c) { c.DecreaseValue(-100); }, INT_MAX},
        {"decreasing a negative balance by the most", -5, [](CurrencyData& c) { c.DecreaseValue(INT_MAX); },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyData currency(CurrencyType::Gold, c.start);
        c.change(currency);
        EXPECT_EQ(currency.Value, c.expected);
    }
}

}  // namespace
