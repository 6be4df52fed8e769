// Horse condition and form: the clamps of a condition's value, the status bands tried in their JSON
// member order, and the stamina a race takes.
#include <gtest/gtest.h>

#include "data/config/horse/HorseCalculator.h"
#include "data/config/horse/HorseConfigDataRepository.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;

namespace {

// The bottom of the range is fixed at 0, so a negative max makes a crossed range, which the
// validation test uses.
Json Condition(int value, float max = 100) {
    return {{"Condition", "Carrot"}, {"Value", value}, {"ValueLimit", {{"Min", 0}, {"Max", max}}}};
}

class HorseConfigTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    // Loads "HorseConfig" through the configuration container, as the game does.
    void LoadThroughContainer(Json statusBands) {
        // The packaged texts go in first and the test's own texts after them, so that the
        // container reads the test's horses and conditions. LoadContainers comes last because it
        // reads what has been written by then.
        world.CopyPackaged();
        world.WriteTwoHorses();
        // The default value 100 and the Rare value 70 differ so that a test can see which list an
        // answer came from.
        Json text = {{"Version", "1"},
                     {"DefaultHorseInitialConditionDataList", Json::array({Condition(100)})},
                     {"HorseInitialConditionDataDict", {{"Rare", Json::array({Condition(70)})}}},
                     {"HorseStatusConfigData", {{"HorseStatusCalculationConfig", std::move(statusBands)}}}};
        world.WriteConfig("HorseConfig", text);
        world.LoadContainers();
    }
};

// A band includes its lower bound and excludes its upper one: 40 is Normal while 39.9 is still
// Bad. Bands are tried in the order they are written, so 85 is Good although VeryGood holds it
// too, and 95 is VeryGood because Good ends at 90.
TEST_F(HorseConfigTest, TheFormIsTheFirstBandHoldingTheStaminaInJsonMemberOrder) {
    // The overlapping "Good" band is written before "VeryGood": it wins where both hold the stamina.
    LoadThroughContainer({{"VeryBad", {{"Min", 0}, {"Max", 20}}},
                          {"Bad", {{"Min", 20}, {"Max", 40}}},
                          {"Normal", {{"Min", 40}, {"Max", 60}}},
                          {"Good", {{"Min", 60}, {"Max", 90}}},
                          {"VeryGood", {{"Min", 80}, {"Max", 100}}}});
    ASSERT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    // The last three rows lie in no band and all give VeryGood. That includes -5, so a stamina
    // below every band is not treated as the worst form.
    struct Case {
        float stamina;
        HorseStatusType form;
    } cases[] = {
        {40, HorseStatusType::Normal},
        {39.9f, HorseStatusType::Bad},
        {0, HorseStatusType::VeryBad},
        {85, HorseStatusType::Good},
        {95, HorseStatusType::VeryGood},
        {100, HorseStatusType::VeryGood},  // at the top band's upper bound: no band holds it
        {120, HorseStatusType::VeryGood},
        {-5, HorseStatusType::VeryGood},
    };
    // The calculator takes no configuration argument: it uses the bands of the loaded container,
    // which is why the container has to be ready before this loop.
    for (const auto& c : cases)
        EXPECT_EQ(HorseCalculator::CalculateHorseStatus(c.stamina), c.form) << c.stamina;

    // From a horse's conditions: the first carrot condition's value.
    const std::vector<HorseConditionData> conditions = {{HorseConditionType::Carrot, 30, {0, 100}},
                                                        {HorseConditionType::Carrot, 85, {0, 100}}};
    // The list's second carrot condition, 85, would give Good. The expected 30 and Bad, from the
    // band 20 to 40, show that later carrot conditions are neither used nor added.
    EXPECT_FLOAT_EQ(HorseCalculator::CalculateHorseStamina(conditions), 30);
    EXPECT_EQ(HorseCalculator::CalculateHorseStatus(conditions), HorseStatusType::Bad);
    EXPECT_EQ(HorseCalculator::CalculateHorseStatus(conditions[1]), HorseStatusType::Good);
}

// The status bands are left empty here, since looking up conditions does not need them.
TEST_F(HorseConfigTest, InitialConditionsByRarity) {
    LoadThroughContainer(Json::object());
    auto* horses = ConfigRepositoryContainer::Instance().HorseConfig();
    ASSERT_TRUE(horses);
    EXPECT_EQ(horses->GetDefaultHorseInitialConditionDataList(),
              (std::vector<HorseConditionData>{{HorseConditionType::Carrot, 100, {0, 100}}}));
    // The lookup answers with something that can be empty, so it is checked before its first
    // condition is read.
    ASSERT_TRUE(horses->GetHorseInitialConditionDataList(Rarity::Rare));
    EXPECT_EQ(horses->GetHorseInitialConditionDataList(Rarity::Rare)->at(0).Value, 70);
    // A rarity without an entry gives nothing; it does not silently return the default list.
    EXPECT_FALSE(horses->GetHorseInitialConditionDataList(Rarity::Epic));
    // The horses are a default one and a Rare one: no rarity they need is missing.
    EXPECT_EQ(world.ErrorsContaining("[HorseConfigDataRepository] - Validate"), 0);
}

// These are findings of the validation, not load failures: each is logged once and the container
// still becomes ready.
TEST_F(HorseConfigTest, ProblemsOfTheConditionsAreReportedAndTheCollectionStillLoads) {
    world.CopyPackaged();
    // Three separate problems in one text: no default condition at all, a Common range from 0 to
    // -5, and a Bad band from 40 to 20. Each message names its list or band, so they can be
    // counted apart.
    Json text = {
        {"Version", "1"},
        {"DefaultHorseInitialConditionDataList", Json::array()},
        {"HorseInitialConditionDataDict", {{"Common", Json::array({Condition(10, -5)})}}},
        {"HorseStatusConfigData", {{"HorseStatusCalculationConfig", {{"Bad", {{"Min", 40}, {"Max", 20}}}}}}}};
    world.WriteConfig("HorseConfig", text);
    world.LoadContainers();
    EXPECT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    EXPECT_EQ(world.ErrorsContaining("Initial conditions \"Default\": there is no Carrot condition"), 1);
    EXPECT_EQ(world.ErrorsContaining(
                  "Initial conditions \"Common\": the ValueLimit of Carrot has Min 0 above Max -5"),
              1);
    EXPECT_EQ(world.ErrorsContaining("Status band \"Bad\": the band has Min 40 above Max 20"), 1);
    // The packaged Rare horse takes its conditions from a rarity without any.
    EXPECT_EQ(world.ErrorsContaining(
                  "Horse \"id_horse_beauty\": no initial conditions are configured for its rarity Rare"),
              1);
}

// Each change checks only the side it moves toward, while UpdateValue checks both. 95 + 10 = 105
// stops at 100, but -20 + 5 stays at -15 and 150 - 5 stays at 145, where a clamp on both sides
// would give 0 and 100.
TEST(HorseConditionTest, TheValueIsKeptInsideItsRange) {
    struct Case {
        const char* what;
        int start;
        float max;
        std::function<void(HorseConditionData&)> change;
        int expected;
    } cases[] = {
        {"increase past the top", 95, 100, [](auto& c) { c.IncreaseValue(10); }, 100},
        {"increase within", 50, 100, [](auto& c) { c.IncreaseValue(10); }, 60},
        {"decrease past the bottom", 50, 100, [](auto& c) { c.DecreaseValue(200); }, 0},
        {"update below", 50, 100, [](auto& c) { c.UpdateValue(-5); }, 0},
        {"update above", 50, 100, [](auto& c) { c.UpdateValue(150); }, 100},
        {"a fractional top is cut toward zero", 95, 99.9f, [](auto& c) { c.IncreaseValue(10); }, 99},
        // A value already outside the range on the other side stays there.
        {"increase from below the range", -20, 100, [](auto& c) { c.IncreaseValue(5); }, -15},
        {"decrease from above the range", 150, 100, [](auto& c) { c.DecreaseValue(5); }, 145},
    };
    for (const auto& c : cases) {
        // Each row gets its own record with a bottom of 0, because the change works on the record
        // in place.
        HorseConditionData condition(HorseConditionType::Carrot, c.start, {0, c.max});
        c.change(condition);
        EXPECT_EQ(condition.Value, c.expected) << c.what;
    }
}

// The cost is spread evenly over the race and then multiplied: 30 * 40 / 1200 = 1 for 40 of 1200
// units, 30 for the full distance, and 2 when the multiplier is 2.
TEST(HorseCalculatorTest, AHorseLosesItsCarrotCostOverTheWholeRace) {
    EXPECT_FLOAT_EQ(HorseCalculator::CalculateHorseStaminaDecreaseOverDistance(30, 1200, 40, 1), 1);
    EXPECT_FLOAT_EQ(HorseCalculator::CalculateHorseStaminaDecreaseOverDistance(30, 1200, 1200, 1), 30);
    EXPECT_FLOAT_EQ(HorseCalculator::CalculateHorseStaminaDecreaseOverDistance(30, 1200, 40, 2), 2);
}

}  // namespace
