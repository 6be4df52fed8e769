// The slot machine over the game's packaged data with its odds and prizes edited: the result thresholds
// by the active horse's form with a scripted draw, the prize of each result with the carrot cap, the
// energy spent, the state event, the analytics record and the session counters, the lesson's fixed
// reels, and the losing reels over many seeded draws.
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "framework/core/ZExtensions.h"
#include "framework/data/ZJson.h"
#include "managers/StoreTestWorld.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/session/SessionManager.h"
#include "managers/slot/SlotCalculator.h"
#include "managers/slot/SlotManager.h"

using framework::Json;
using ::testing::ElementsAre;

namespace {

using R = SlotResultType;
using S = SlotReelType;

class SlotManagerTest : public ::testing::Test {
protected:
    storetest::StoreWorld world;
    SlotManager* slot = nullptr;
    float draw = 0;
    int updates = 0;

    void TearDown() override { SlotCalculator::UseDrawSource({}); }

    // Odds: a very good horse 0.2 / 0.3 / 0.3 and no Lose entry; a very bad one 0.7 / 0.1 / 0.1 / 0.1.
    // Prizes: carrots 5, energy 2, gold 20, consolation 3. Stakes 1 x1, 3 x3, 5 x6.
    void Start(std::vector<TutorialPartId> incomplete = {}) {
        world.EditConfig("SlotConfig", [](Json& config) {
            auto& slotConfig = config["SlotConfigData"];
            slotConfig["SlotSpentEnergyRewardMultiplierConfigDataList"] =
                Json::array({{{"SpentEnergyValue", 1}, {"RewardMultiplierValue", 1}},
                             {{"SpentEnergyValue", 3}, {"RewardMultiplierValue", 3}},
                             {{"SpentEnergyValue", 5}, {"RewardMultiplierValue", 6}}});
            slotConfig["StatusBasedSlotResultRatioConfigDataList"] = Json::array(
                {{{"HorseStatusType", "VeryGood"},
                  {"ResultRatioDict", {{"HorseCondition", 0.2}, {"Energy", 0.3}, {"SoftCurrency", 0.3}}}},
                 {{"HorseStatusType", "VeryBad"},
                  {"ResultRatioDict",
                   {{"HorseCondition", 0.7}, {"Energy", 0.1}, {"SoftCurrency", 0.1}, {"Lose", 0.1}}}}});
            slotConfig["SlotResultValueConfigDataList"] =
                Json::array({{{"SlotResultType", 0}, {"Value", 5}},
                             {{"SlotResultType", 1}, {"Value", 2}},
                             {{"SlotResultType", 2}, {"Value", 20}},
                             {{"SlotResultType", 3}, {"Value", 3}}});
        });
        world.EditConfig("TutorialConfig", [](Json& config) {
            config["HorseConditionTutorialSlotReelData"] = {{"SlotReelTypeList", {0, 0, 0}},
                                                            {"SlotResultType", 0}};
        });
        world.LoadData();
        storetest::StoreWorld::SetLessons(std::move(incomplete));
        auto& container = world.Start();
        slot = container.Slot();
        SlotCalculator::UseDrawSource([this] { return static_cast<double>(draw); });
        slot->CurrentSlotData->SlotDataUpdatedEvent.Add(
            [this](SlotData*, const SlotDataUpdatedEventArgs&) { ++updates; });
        Energy()->UpdateEnergy(EnergyType::Slot, 100, false);
    }
    EnergyManager* Energy() { return world.Container().Energy(); }
    int SlotEnergy() { return Energy()->GetEnergyData(EnergyType::Slot)->Value; }
    int Carrots() {
        return world.Container()
            .Horse()
            ->ActiveHorseData()
            ->GetConditionData(HorseConditionType::Carrot)
            ->Value;
    }
    void SetCarrots(int carrots) {
        world.Container().Horse()->UpdateActiveHorseCondition(HorseConditionType::Carrot, carrots);
    }
    int Gold() { return world.Container().Currency()->Gold()->Value; }
    const SlotData& State() const { return *slot->CurrentSlotData; }
};

TEST_F(SlotManagerTest, TheDrawMeetsTheThresholdsOfTheHorsesForm) {
    struct Case {
        int carrots;  // 80 and more: very good; below 20: very bad
        float draw;
        R result;
    };
    const Case cases[] = {
        // Even a result of weight 0 wins a draw of exactly 0.
        {90, 0.0f, R::HorseCondition},
        {90, 0.2f, R::HorseCondition},
        {90, 0.21f, R::Energy},
        {90, 0.49f, R::Energy},
        {90, 0.51f, R::SoftCurrency},
        {90, 0.79f, R::SoftCurrency},
        // What the weights leave below 1 falls to Lose, configured or not.
        {90, 0.81f, R::Lose},
        {90, 0.999f, R::Lose},
        {10, 0.69f, R::HorseCondition},
        {10, 0.71f, R::Energy},
        {10, 0.85f, R::SoftCurrency},
        {10, 0.95f, R::Lose},
    };
    Start();
    for (const auto& c : cases) {
        SetCarrots(c.carrots);
        draw = c.draw;
        slot->PrepareSlot(1);
        EXPECT_EQ(State().SlotReelData.SlotResultType, c.result) << c.carrots << " " << c.draw;
        const auto& reels = State().SlotReelData.SlotReelTypeList;
        ASSERT_EQ(reels.size(), 3u);
        if (c.result != R::Lose) {
            const S symbol = SlotCalculator::ConvertToSlotReelType(c.result);
            EXPECT_THAT(reels, ElementsAre(symbol, symbol, symbol));
        } else {
            EXPECT_FALSE(reels[0] == reels[1] && reels[1] == reels[2]);
        }
    }
}

TEST_F(SlotManagerTest, ThePrizeIsTheBaseTimesTheStakesMultiplierAndCarrotsStopAtTheLimit) {
    struct Case {
        float draw;  // with a very good horse
        int carrots;
        int spent;
        int paid;
        int carrotsAfter;
        int energyChange;
        int goldChange;
    };
    const Case cases[] = {
        {0.1f, 80, 3, 15, 95, -3, 0},   // carrots 5 x 3
        {0.1f, 97, 1, 3, 100, -1, 0},   // room for 3 only
        {0.1f, 100, 5, 0, 100, -5, 0},  // already full: 0, still granted
        {0.3f, 90, 3, 6, 90, -3 + 6, 0},
        {0.6f, 90, 5, 120, 90, -5, 120},
        {0.9f, 90, 1, 3, 90, -1, 3},  // the consolation is gold
        // A stake that is not configured counts as the first one (x1).
        {0.6f, 90, 2, 20, 90, -2, 20},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.draw << " " << c.carrots << " " << c.spent);
        SetCarrots(c.carrots);
        const int energy = SlotEnergy(), gold = Gold();
        draw = c.draw;
        slot->PrepareSlot(c.spent);
        EXPECT_EQ(State().SlotRewardValue, c.paid);
        EXPECT_EQ(Carrots(), c.carrotsAfter);
        EXPECT_EQ(SlotEnergy() - energy, c.energyChange);
        EXPECT_EQ(Gold() - gold, c.goldChange);
    }
}

TEST_F(SlotManagerTest, ASpinTellsTheViewSendsItsRecordAndCountsInTheSession) {
    Start();
    EXPECT_TRUE(slot->AllowPrepareSlot());
    EXPECT_TRUE(State().SlotReelData.SlotReelTypeList.empty());
    EXPECT_EQ(State().SlotRewardValue, 0);
    SessionManager* session = world.Container().Session();
    const int spins = session->SessionData()->TotalSlotCount;
    const int spent = session->SessionData()->TotalEnergySpentForSlot;
    world.Sent.clear();

    SetCarrots(90);
    draw = 0.6f;
    slot->PrepareSlot(5);
    draw = 0.1f;
    slot->PrepareSlot(3);

    EXPECT_EQ(updates, 2);
    EXPECT_EQ(session->SessionData()->TotalSlotCount, spins + 2);
    EXPECT_EQ(session->SessionData()->TotalEnergySpentForSlot, spent + 8);
    ASSERT_EQ(world.Sent.size(), 2u);
    const auto& record = world.Sent[0];
    EXPECT_EQ(record.name, "Use_Slot");
    std::vector<std::string> names;
    for (const auto& p : record.parameters)
        names.push_back(p.name);
    EXPECT_THAT(names, ElementsAre("Spent_Energy", "Slot_Result", "Slot_Reward", "Slot_Reward_Value",
                                   "Slot_Reel_1", "Slot_Reel_2", "Slot_Reel_3", "Player_Id", "Session_Id"));
    EXPECT_EQ(std::get<std::int64_t>(record.parameters[0].value), 5);
    EXPECT_EQ(std::get<std::string>(record.parameters[1].value), "Successful");
    EXPECT_EQ(std::get<std::string>(record.parameters[2].value), "SoftCurrency");
    EXPECT_EQ(std::get<std::int64_t>(record.parameters[3].value), 120);
    EXPECT_EQ(std::get<std::string>(record.parameters[4].value), "SoftCurrency");
    // The second spin paid the carrots left after the cap.
    EXPECT_EQ(std::get<std::int64_t>(world.Sent[1].parameters[3].value), 10);
    EXPECT_EQ(std::get<std::string>(world.Sent[1].parameters[2].value), "HorseCondition");
}

TEST_F(SlotManagerTest, WhileTheHorseConditionLessonRunsEverySpinShowsTheLessonsReels) {
    Start({TutorialPartId::HorseCondition});
    SetCarrots(50);
    const int energy = SlotEnergy();
    draw = 0.999f;  // a losing draw
    slot->PrepareSlot(1);
    EXPECT_EQ(State().SlotReelData.SlotResultType, R::HorseCondition);
    EXPECT_THAT(State().SlotReelData.SlotReelTypeList, ElementsAre(S::Carrot, S::Carrot, S::Carrot));
    EXPECT_EQ(Carrots(), 55);
    EXPECT_EQ(SlotEnergy(), energy - 1);
}

TEST(SlotReels, ALosingSpinNeverShowsThreeEqualSymbols) {
    framework::ZExtensions::SeedRng(12345);
    std::map<std::vector<S>, int> seen;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const auto reels = SlotCalculator::CreateRandomSlotReelTypeList({});
        ASSERT_EQ(reels.size(), 3u);
        ASSERT_FALSE(reels[0] == reels[1] && reels[1] == reels[2]);
        ++seen[reels];
    }
    // Every one of the 24 mixed combinations turns up.
    EXPECT_EQ(seen.size(), 24u);

    // The third reel: after two carrots, energy or gold alike; after carrot and energy, gold half the
    // time and each of the two drawn symbols a quarter.
    auto third = [](std::vector<S> firstTwo) {
        std::array<int, 3> counts{};
        for (int i = 0; i < kDraws; ++i)
            ++counts[static_cast<int>(SlotCalculator::CreateRandomSlotReelTypeList(firstTwo)[2])];
        return counts;
    };
    const auto afterCarrots = third({S::Carrot, S::Carrot});
    EXPECT_EQ(afterCarrots[0], 0);
    EXPECT_NEAR(afterCarrots[1] / double(kDraws), 0.5, 0.01);
    const auto afterMixed = third({S::Carrot, S::Energy});
    EXPECT_NEAR(afterMixed[0] / double(kDraws), 0.25, 0.01);
    EXPECT_NEAR(afterMixed[1] / double(kDraws), 0.25, 0.01);
    EXPECT_NEAR(afterMixed[2] / double(kDraws), 0.5, 0.01);
}

TEST(SlotReels, ConditionChancesAreInverseToTheirShareTimesTheValue) {
    SlotCalculator::ConditionChanceMap chances;
    const auto result = SlotCalculator::CalculateHorseConditionTypeChance(
        chances, {HorseConditionData(HorseConditionType::Carrot, 0, MinMaxComponent(0, 100))}, 0.754f);
    // The one kind has the whole share, however low its (clamped) value.
    ASSERT_EQ(chances.size(), 1u);
    EXPECT_FLOAT_EQ(chances[0].second, 1.0f);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_FLOAT_EQ(result[0].second, 0.75f);  // to two decimals
}

}  // namespace
