// Polymorphic configuration records: each family reads back as the type its discriminator names (by
// name or number), writes its discriminator once, and a record the family cannot build fails the load.
#include <gtest/gtest.h>

#include "data/config/ai/AIConfigData.h"
#include "data/config/ai/AIConfigDataRepository.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/json/ConfigRepositoryHelper.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;
using framework::ZJsonSerializerSettings;

namespace {

// Reads one record through its family, outside any repository. Read takes only the JSON, so the
// settings reach it, and the records nested inside, through the scope opened here.
template <class TBase, class TEnum>
std::shared_ptr<TBase> ReadWith(const ZJsonSerializerSettings& settings,
                                JsonSubtypeConverter<TBase, TEnum>& family, const Json& j) {
    // The scope keeps a pointer to the settings and ends when the function returns. A temporary
    // passed by the caller lives until the end of the calling expression, so it outlasts the read.
    ZJsonSerializerSettings::Scope scope(&settings);
    return family.Read(j);
}

// Gives the written form of a record as JSON, which the tests compare in place of the records
// themselves.
template <class T>
Json Written(const T& record) {
    Json j;
    record.ToJson(j);
    return j;
}

// Builds a round that any kind can be read from: it carries the member of the elimination kind and
// that of the sprint kind together, and the discriminator alone decides which one is used. The
// type is JSON text, so a name needs its own quotes while "2" becomes a number; null leaves the
// discriminator out.
Json Round(const char* type) {
    // One play limit names its kind and the other gives it as the number 1, so that a single round
    // covers both spellings in a nested list.
    Json j = {{"Id", "r1"},
              {"WaitDurationForRoundStart", 2.5},
              {"RacerCount", 4},
              {"RaceDistance", 300},
              {"PlayLimitConfigDataList",
               Json::array(
                   {{{"PlayLimitType", "Move"}, {"IsActive", true}, {"MoveCount", 12}},
                    {{"PlayLimitType", 1}, {"IsActive", false}, {"TimePlayLimitType", 1}, {"Duration", 9}}})},
              {"RewardDataList", Json::array({configtest::Reward(30), configtest::Reward(10)})},
              {"QualifiedRacerCount", 3},
              {"LastChanceDuration", 7}};
    // Leaving the member out is different from writing a null into it; the missing case is the one
    // that has to read as Default.
    if (type)
        j["RoundType"] = Json::parse(type);
    return j;
}

}  // namespace

// Each kind is read by name, Sprint and Elimination also by their numbers 2 and 1, and a round
// without the member becomes Default. The shared members must come out the same whichever type is
// built.
TEST(JsonSubtypeTest, RoundsReadAsTheKindTheirDiscriminatorNamesByNameOrNumberAndWriteItBack) {
    const auto settings = ConfigRepositoryHelper::CreateDerbyConfigSerializerSettings();
    struct Case {
        const char* discriminator;
        RoundType expected;
    } cases[] = {{R"("Sprint")", RoundType::Sprint},           {"2", RoundType::Sprint},
                 {R"("Elimination")", RoundType::Elimination}, {"1", RoundType::Elimination},
                 {R"("Default")", RoundType::Default},         {nullptr, RoundType::Default}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discriminator ? c.discriminator : "(none)");
        // The result is held by the base type, so the type that was really built has to be checked
        // separately further down.
        auto round =
            ReadWith(settings, JsonSubtypeHelper::RoundConfigDataConverter(), Round(c.discriminator));
        ASSERT_TRUE(round);
        EXPECT_EQ(round->RoundType, c.expected);
        EXPECT_EQ(round->RaceDistance, 300);
        EXPECT_FLOAT_EQ(round->WaitDurationForRoundStart, 2.5f);
        // The size is asserted before the first reward is read, and 30 coming first shows that the
        // list keeps its order.
        ASSERT_EQ(round->RewardDataList.size(), 2u);
        EXPECT_EQ(configtest::GoldValue(round->RewardDataList[0]), 30);
        // The lookup takes both a kind and a record type, and both have to fit. Here each limit is
        // asked for by its matching pair; the mismatched pair is tried below.
        auto move = round->GetPlayLimitConfigData<MovePlayLimitConfigData>(PlayLimitType::Move);
        auto time = round->GetPlayLimitConfigData<TimePlayLimitConfigData>(PlayLimitType::Time);
        ASSERT_TRUE(move && time);
        EXPECT_EQ(move->MoveCount, 12);
        EXPECT_EQ(time->TimePlayLimitType, TimePlayLimitType::LastChance);
        EXPECT_EQ(time->Duration, 9);
        // The first limit of a kind answers only when it is of the asked record type.
        EXPECT_FALSE(round->GetPlayLimitConfigData<TimePlayLimitConfigData>(PlayLimitType::Move));

        // The RoundType field alone would not prove the right class was built, so each kind is
        // checked by casting to its class and reading the member that only this class adds.
        switch (c.expected) {
            case RoundType::Sprint:
                EXPECT_EQ(std::dynamic_pointer_cast<SprintRoundConfigData>(round)->LastChanceDuration, 7);
                break;
            case RoundType::Elimination:
                EXPECT_EQ(std::dynamic_pointer_cast<EliminationRoundConfigData>(round)->QualifiedRacerCount,
                          3);
                break;
            case RoundType::Default:
                // A cast to the base would succeed for a sprint or elimination round as well, so
                // the exact type is compared.
                EXPECT_EQ(typeid(*round), typeid(RoundConfigData));
                break;
        }

        // Written back: the discriminator by name, once, and the same record reads from it again.
        Json written = Written(*round);
        EXPECT_EQ(written["RoundType"], framework::EnumCodec::Name(c.expected));
        // This limit was read from the number 1 and is written by name, so the text that comes out
        // need not equal the one that went in.
        EXPECT_EQ(written["PlayLimitConfigDataList"][1]["PlayLimitType"], "Time");
        // Not every enumeration is written by name: this member stays a number, and a change to
        // that would alter the written form.
        EXPECT_EQ(written["PlayLimitConfigDataList"][1]["TimePlayLimitType"], 1);
        // The comparison is between two written forms, since the first input may use numbers where
        // the output uses names. Once written, a record has to read and write back without any
        // further change.
        auto again = ReadWith(settings, JsonSubtypeHelper::RoundConfigDataConverter(), written);
        EXPECT_EQ(Written(*again), written);
    }
}

// The discriminator picks a class only when the settings hold the family. With plain settings the
// value is still stored as a field, so the round says Sprint while its class is the base.
TEST(JsonSubtypeTest, WithoutItsFamilyInTheSettingsARecordReadsAsTheDeclaredBase) {
    const ZJsonSerializerSettings plain;
    // This round has no play limits or rewards on purpose: a list of those would need its own
    // family, and the read would fail before the fall-back could be seen.
    Json sprint = {{"Id", "r"}, {"RoundType", "Sprint"}, {"RaceDistance", 100}, {"LastChanceDuration", 5}};
    auto round = ReadWith(plain, JsonSubtypeHelper::RoundConfigDataConverter(), sprint);
    ASSERT_TRUE(round);
    EXPECT_EQ(typeid(*round), typeid(RoundConfigData));
    EXPECT_EQ(round->RoundType, RoundType::Sprint);
    // An abstract base has nothing to fall back on, so its list fails the read.
    EXPECT_THROW(ReadWith(plain, JsonSubtypeHelper::RoundConfigDataConverter(), Round(R"("Sprint")")),
                 framework::JsonFormatException);
}

// Runs a derby and then an AI racer through the same steps: read, check the class and the
// converted values, write, read again, and compare the two written forms.
TEST(JsonSubtypeTest, DerbiesAndRacersOfTheNormalModeRoundTrip) {
    // Names and numbers are mixed on purpose: the derby mode is the number 1, and the class list
    // holds both a 1 and "Class3". The round and the start setting inside also test that nested
    // records are read through the same settings.
    Json derbyJson = {{"Id", "d1"},
                      {"GameMode", "Normal"},
                      {"DerbyMode", 1},
                      {"EnvironmentType", "Night"},
                      {"RequiredOverallHorseRating", 40},
                      {"AllowedHorseClassList", Json::array({1, "Class3"})},
                      {"RoundConfigDataList", Json::array({Round(R"("Sprint")")})},
                      {"RacerStartConfigDataList",
                       Json::array({{{"RacerType", "AI"},
                                     {"HorseStamina", 70.5},
                                     {"StartingBoxPosition", 2},
                                     {"BoosterData", {{"BoosterType", "Kraken"}, {"CurrentProgress", 4}}}}})},
                      {"BoardId", "board_a"}};
    auto derby = ReadWith(ConfigRepositoryHelper::CreateDerbyConfigSerializerSettings(),
                          JsonSubtypeHelper::DerbyConfigDataConverter(), derbyJson);
    // BoardId is read through the derived class, so the test needs the cast to succeed first.
    auto normal = std::dynamic_pointer_cast<NormalModeDerbyConfigData>(derby);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->BoardId, "board_a");
    EXPECT_EQ(normal->DerbyMode, DerbyMode::GrandPrix);
    // Both spellings end up as the same kind of value, in the order of the text.
    EXPECT_EQ(normal->AllowedHorseClassList,
              (std::vector<HorseClass>{HorseClass::Class1, HorseClass::Class3}));
    // The start settings are held by pointer in a list; the size is checked before the first one
    // is dereferenced.
    ASSERT_EQ(normal->RacerStartConfigDataList.size(), 1u);
    const auto& start = *normal->RacerStartConfigDataList[0];
    EXPECT_EQ(start.BoosterData->BoosterType, BoosterType::Kraken);
    // A start setting read without the member means 0 moves, not the record's own "no setting" (-1).
    EXPECT_EQ(start.AllowedMoveCountInARound, 0);
    EXPECT_EQ(RacerStartConfigData().AllowedMoveCountInARound, -1);

    Json written = Written(*derby);
    EXPECT_EQ(written["DerbyMode"], "GrandPrix");
    // A list of enumeration values is written as numbers, even for the entry that was read from a
    // name, whereas the single DerbyMode above goes from a number to a name.
    EXPECT_EQ(written["AllowedHorseClassList"], Json::array({1, 3}));
    EXPECT_EQ(written["RacerStartConfigDataList"][0]["BoosterData"]["BoosterType"], "Kraken");
    // The input has no such member, and writing the derby must not add one.
    EXPECT_FALSE(written.contains("TotalRaceDistance"));
    // The settings are created anew for this read, so nothing kept from the first read can help
    // the second one.
    auto again = ReadWith(ConfigRepositoryHelper::CreateDerbyConfigSerializerSettings(),
                          JsonSubtypeHelper::DerbyConfigDataConverter(), written);
    EXPECT_EQ(Written(*again), written);

    // GameMode is given as the number 0, which has to select the normal mode's class just as the
    // name did for the derby.
    Json racerJson = {{"Id", "ai_1"},
                      {"GameMode", 0},
                      {"HorseId", "h"},
                      {"PossibleStaminaGap", {{"Min", 60}, {"Max", 90}}},
                      {"Difficulty", "Hard"},
                      {"AIDerbyBasedConfigDataList",
                       Json::array({{{"LowerDerbyNumber", 1},
                                     {"HigherDerbyNumber", 3},
                                     {"BlastLengthRollLimitWhileBehindOfPlayer", {{"Min", 3}, {"Max", 5}}},
                                     {"AllowedBoosterTypeList", Json::array({"Duck", 11})}}})}};
    // Racers are read with the AI settings and their own converter; the settings used for derbies
    // above are not shared with them.
    auto racer = ReadWith(ConfigRepositoryHelper::CreateAIConfigSerializerSettings(),
                          JsonSubtypeHelper::AIConfigDataConverter(), racerJson);
    auto normalRacer = std::dynamic_pointer_cast<AINormalModeConfigData>(racer);
    ASSERT_TRUE(normalRacer);
    EXPECT_EQ(normalRacer->Difficulty, Difficulty::Hard);
    EXPECT_EQ(normalRacer->PossibleStaminaGap, MinMaxComponent(60, 90));
    // The list gives one booster by name and one by number, 11 being the same Kraken that the
    // derby above names in text.
    EXPECT_EQ(normalRacer->AIDerbyBasedConfigDataList[0]->AllowedBoosterTypeList,
              (std::vector<BoosterType>{BoosterType::Duck, BoosterType::Kraken}));
    Json racerWritten = Written(*racer);
    EXPECT_EQ(racerWritten["GameMode"], "Normal");
    EXPECT_EQ(racerWritten["Difficulty"], "Hard");
    // Written as numbers again, so "Duck" comes back as 1 and the list becomes 1 and 11.
    EXPECT_EQ(racerWritten["AIDerbyBasedConfigDataList"][0]["AllowedBoosterTypeList"], Json::array({1, 11}));
    auto racerAgain = ReadWith(ConfigRepositoryHelper::CreateAIConfigSerializerSettings(),
                               JsonSubtypeHelper::AIConfigDataConverter(), racerWritten);
    EXPECT_EQ(Written(*racerAgain), racerWritten);
}

// The discriminator has to be found without regard to case too: if only the plain members were
// matched that way, "roundtype" would be missed, a base round would be built and the cast to the
// sprint class would give null.
TEST(JsonSubtypeTest, MembersAreMatchedWithoutRegardToLetterCase) {
    Json lower = {{"id", "r"}, {"roundtype", "Sprint"}, {"racedistance", 250}, {"lastchanceduration", 4}};
    auto round = ReadWith(ConfigRepositoryHelper::CreateDerbyConfigSerializerSettings(),
                          JsonSubtypeHelper::RoundConfigDataConverter(), lower);
    auto sprint = std::dynamic_pointer_cast<SprintRoundConfigData>(round);
    ASSERT_TRUE(sprint);
    EXPECT_EQ(sprint->Id, "r");
    EXPECT_EQ(sprint->RaceDistance, 250);
    // A member added by the derived class is checked next to those of the base, because both have
    // to follow the same matching rule.
    EXPECT_EQ(sprint->LastChanceDuration, 4);
}

// What the collection's load reports when one record of it cannot be read.
TEST(JsonSubtypeTest, ARecordTheFamilyCannotBuildFailsTheWholeCollectionWithTheConverterError) {
    // Loaded once and left unchanged; each derby row spoils its own copy.
    const Json base = configtest::Fixture("data/config/derby/fixtures/DerbyConfig.json");
    // The rows separate two ways a discriminator can fail: "Rush" is a mode that no record type is
    // registered for, while "Marathon" and "Relay" are no values at all. The others break records
    // nested deeper, or a plain enumeration outside any family. All of them have to end in the
    // same failed load.
    struct Case {
        const char* what;
        const char* key;
        std::function<void(Json&)> spoil;
    } cases[] = {
        {"a derby of a mode without a record type", "DerbyConfig",
         [](Json& j) { j["DerbyConfigDataList"][0]["GameMode"] = "Rush"; }},
        {"a derby mode that is no discriminator value", "DerbyConfig",
         [](Json& j) { j["DerbyConfigDataList"][0]["GameMode"] = "Marathon"; }},
        {"a round kind that is no discriminator value", "DerbyConfig",
         [](Json& j) { j["DerbyConfigDataList"][0]["RoundConfigDataList"][0]["RoundType"] = "Relay"; }},
        {"a play limit without its kind", "DerbyConfig",
         [](Json& j) {
             // A round without its kind reads as the default round, but a play limit has no such
             // default, so leaving its kind out is an error.
             j["DerbyConfigDataList"][0]["RoundConfigDataList"][0]["PlayLimitConfigDataList"] =
                 Json::array({{{"IsActive", true}}});
         }},
        {"a reward kind that is not declared", "DerbyConfig",
         [](Json& j) {
             // The reward sits inside a round inside a derby, so the failure has to travel up
             // through two lists to stop the collection.
             j["DerbyConfigDataList"][0]["RoundConfigDataList"][0]["RewardDataList"] =
                 Json::array({{{"Type", "Gems"}}});
         }},
        {"an enumeration name that is not declared", "DerbyConfig",
         [](Json& j) { j["DerbyThemeConfigDataList"][0]["EnvironmentType"] = "Moon"; }},
        {"a racer of a mode without a record type", "AIConfig",
         [](Json& j) {
             j["AIConfigDataList"] = Json::array({{{"Id", "x"}, {"GameMode", "Rush"}}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A world for each row keeps the error count at the end to this row's own load.
        configtest::ConfigWorld world;
        // The fixture is a derby text, so the racer row starts from a bare version and its spoil
        // function supplies the whole list.
        Json text = std::string(c.key) == "AIConfig" ? Json{{"Version", "1"}} : base;
        c.spoil(text);
        world.WriteConfig(c.key, text);
        bool failed = false;
        // A generic lambda, because the two branches below load different repository types. The
        // fail handler is added before Load so that it is in place when the load gives up.
        auto load = [&](auto& repository) {
            repository->OnLoadFail().Add([&](framework::IZRepository&) { failed = true; });
            repository->Load();
        };
        // The collection type and its settings are fixed at compile time, so the key selects a
        // branch here instead of being passed along as data.
        if (std::string(c.key) == "AIConfig") {
            auto repository = world.Repository<AIConfigDataRepository>(
                c.key, ConfigRepositoryHelper::CreateAIConfigSerializerSettings());
            load(repository);
            // The list must be empty after the failure, so a caller never sees a collection that
            // was only partly read.
            EXPECT_TRUE(repository->GetAIConfigDataList().empty());
        } else {
            auto repository = world.Repository<DerbyConfigDataRepository>(
                c.key, ConfigRepositoryHelper::CreateDerbyConfigSerializerSettings());
            load(repository);
            // The spoiled text changes one record of the fixture, yet none of its derbies may be
            // kept.
            EXPECT_TRUE(repository->GetDerbyConfigDataList().empty());
        }
        EXPECT_TRUE(failed);
        // The message has to carry the full resource key, made of the folder prefix and the row's
        // key, and appear exactly once however deep the unreadable record was.
        EXPECT_EQ(world.ErrorsContaining("LoadProcess: Error! (Key: Data/Config/Serializable/" +
                                         std::string(c.key) + ") - Message: Data DeSerialization Fail!"),
                  1);
    }
}
