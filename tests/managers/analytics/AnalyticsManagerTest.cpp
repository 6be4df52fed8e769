// The analytics events go out with their own parameters in the catalogue's order, then "Player_Id" and
// "Session_Id"; first-time-user events leave at most once per installation.
#include <gmock/gmock.h>

#include <functional>

#include "managers/ManagerTestSupport.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/session/SessionManager.h"

namespace managers_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Starts a container for each test, sends events through its analytics manager and reads back what
// arrives in the recorded list that the sender fills. The table-driven tests clear that list
// before a send, so index 0 is the event just sent; the others let it grow and read it by
// position. Preferences hold the markers of first-time-user events, which is why those tests look
// at both stores. The order is start the container, empty the list, send, then inspect.
class Analytics : public ManagerWorld {
protected:
    void SetUp() override {
        ManagerWorld::SetUp();
        container = StartContainer();
        analytics = container->Analytics();
        // Drops whatever was recorded while the container started, so that counts and indexes
        // begin with the test's own first event.
        sent.clear();
    }
    AppManagerContainer* container = nullptr;
    AnalyticsManager* analytics = nullptr;
};

TEST_F(Analytics, EachEventCarriesItsOwnParametersInOrderThenThePlayerAndSessionIds) {
    // Each row holds a captureless function that builds and sends one record, because the manager
    // has a separate send method for most record types. The last column lists the event's own
    // parameters without the two ids, which the loop appends.
    struct Case {
        const char* name;
        std::function<void(AnalyticsManager&)> send;
        std::vector<std::string> parameters;
    };
    const Case cases[] = {
        {"Session_End",
         [](AnalyticsManager& a) { a.SessionEnd(AnalyticEventData_SessionEnd("Session_End", 30, 2, 9)); },
         {"Session_Duration", "Total_Slot_Count", "Total_Energy_Spent_For_Slot"}},
        {"Derby_Start",
         [](AnalyticsManager& a) {
             a.SendDerbyStartEvent(
                 AnalyticEventData_DerbyStart("Derby_Start", "a1", 3, "id_horse", 72.5f, "Sprint"));
         },
         {"Analytic_Id", "Derby_Number", "Horse_Id", "Horse_Stamina", "Match_Type"}},
        {"Derby_Finished",
         [](AnalyticsManager& a) {
             a.SendDerbyFinishedEvent(AnalyticEventData_DerbyFinished(
                 "Derby_Finished", "a1", DerbyFinishType::Eliminated, 3, "Sprint"));
         },
         {"Analytic_Id", "Derby_Finish_Type", "Derby_Number", "Match_Type"}},
        {"Derby_Common_Stats",
         [](AnalyticsManager& a) {
             a.SendDerbyCommonStatsEvent(
                 AnalyticEventData_DerbyCommonStats("Derby_Common_Stats", "a1", 81.5f, 2));
         },
         {"Analytic_Id", "Total_Elapsed_Duration", "Standing"}},
        {"Derby_Round_Stats",
         [](AnalyticsManager& a) {
             // The event's order is not the constructor's: "b7" is passed after the move count 14,
             // yet Booster_Id goes out before Match_Move_Count. The length pairs come last and
             // keep the order given, 5, 3, 4, without being sorted.
             a.SendDerbyRoundStatsEvent(AnalyticEventData_DerbyRoundStats(
                 "Derby_Round_Stats", "a1", "r2", 1, 14, {{5, 1}, {3, 6}, {4, 2}}, "b7", 40.0f, 2));
         },
         {"Analytic_Id", "Round_Id", "Elapsed_Duration", "Standing", "Booster_Id", "Booster_Count",
          "Match_Move_Count", "Match_Length_Count_5", "Match_Length_Count_3", "Match_Length_Count_4"}},
        {"Round_PowerUp_Stats",
         [](AnalyticsManager& a) {
             a.SendDerbyRoundPowerUpStatsEvent(AnalyticEventData_DerbyRoundPowerUpStats(
                 "Round_PowerUp_Stats", "a1", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
         },
         {"Analytic_Id", "Used_Bomb_Count", "Used_Rocket_Count", "Used_Thunder_Count", "Created_Bomb_Count",
          "Created_Rocket_Count", "Created_Thunder_Count", "Special_Rocket_Rocket_Count",
          "Special_Rocket_Bomb_Count", "Special_Rocket_Thunder_Count", "Special_Bomb_Bomb_Count",
          "Special_Bomb_Thunder_Count", "Special_Thunder_Thunder_Count"}},
        {"Use_Slot",
         [](AnalyticsManager& a) {
             // The reel list is spread over numbered parameters counted from 1, so three reels
             // give Slot_Reel_1 to Slot_Reel_3 after the four fixed ones.
             a.SendUseSlotEvent(AnalyticEventData_UseSlot(
                 "Use_Slot", 3, SlotResultType::Energy, 40,
                 {SlotReelType::Energy, SlotReelType::Energy, SlotReelType::Energy}));
         },
         {"Spent_Energy", "Slot_Result", "Slot_Reward", "Slot_Reward_Value", "Slot_Reel_1", "Slot_Reel_2",
          "Slot_Reel_3"}},
        {"Multiplier_Stats",
         [](AnalyticsManager& a) {
             a.SendMultiplierStatsEvent(
                 AnalyticEventData_MultiplierStats("Multiplier_Stats", "a1", 100, 200, 300));
         },
         {"Analytic_Id", "Reward_Value_x1", "Reward_Value_x2", "Reward_Value_x3"}},
        {"Loading_Complete",
         [](AnalyticsManager& a) {
             // An event built from its name alone has no parameters of its own, so just the two
             // ids are expected.
             a.SendCommonEvent(AnalyticEventData(AnalyticEventName::Loading_Complete));
         },
         {}},
        {"Session_Start",
         [](AnalyticsManager& a) { a.SessionStart(AnalyticEventData_SessionStart("Session_Start")); },
         {}},
    };
    const SessionManager* session = container->Session();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        c.send(*analytics);
        // Shows that one call sends exactly one event, and stops the test before sent[0] is read
        // from an empty list.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.name);
        // The ids are appended here because they must close every event; Derby_Common_Stats, for
        // instance, is expected with 3 + 2 = 5 names. The comparison is ordered, so an id placed
        // before an own parameter fails.
        std::vector<std::string> expected = c.parameters;
        expected.push_back("Player_Id");
        expected.push_back("Session_Id");
        EXPECT_THAT(sent[0].ParameterNames(), ElementsAreArray(expected));
        // The ids are compared with the running session's own values, so a parameter with the
        // right name but a stale or empty id would be caught.
        EXPECT_EQ(sent[0].Text("Player_Id"), session->PlayerId());
        EXPECT_EQ(sent[0].Text("Session_Id"), session->SessionId());
    }
}

// The four events are sent without clearing in between, so sent[0] to sent[3] follow the order of
// the calls, and the size check guards those indexes.
TEST_F(Analytics, ValuesKeepTheirKindsAndTheEnumerationsGoByName) {
    analytics->SendDerbyStartEvent(
        AnalyticEventData_DerbyStart("Derby_Start", "a1", 3, "id_horse", 72.5f, "Sprint"));
    analytics->SendDerbyFinishedEvent(
        AnalyticEventData_DerbyFinished("Derby_Finished", "a1", DerbyFinishType::Eliminated, 3, "Sprint"));
    analytics->SendDerbyRoundStatsEvent(AnalyticEventData_DerbyRoundStats(
        "Derby_Round_Stats", "a1", "r2", 1, 14, {{5, 1}, {3, 6}}, "b7", 40.0f, 2));
    analytics->SendDerbyRoundPowerUpStatsEvent(AnalyticEventData_DerbyRoundPowerUpStats(
        "Round_PowerUp_Stats", "a1", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].Integer("Derby_Number"), 3);
    // std::get fails unless the value is held as a double, so this checks the kind as well as the
    // number. An exact comparison works because 72.5 has an exact binary form and loses nothing on
    // its way from float.
    EXPECT_EQ(std::get<double>(sent[0].Find("Horse_Stamina")->value), 72.5);
    EXPECT_EQ(sent[1].Text("Derby_Finish_Type"), "Eliminated");
    // The pair {3, 6} is length first, then count: the length becomes the end of the name and the
    // 6 becomes the value.
    EXPECT_EQ(sent[2].Integer("Match_Length_Count_3"), 6);
    EXPECT_EQ(sent[2].Integer("Match_Move_Count"), 14);
    EXPECT_EQ(sent[2].Text("Booster_Id"), "b7");
    // The record is made created-first; the event goes used-first.
    EXPECT_EQ(sent[3].Integer("Used_Bomb_Count"), 4);
    // The arguments 1 to 12 are all different, so a swapped pair shows up as a wrong number: 1 is
    // the first created count, 4 the first used count and 12 the last special one.
    EXPECT_EQ(sent[3].Integer("Created_Bomb_Count"), 1);
    EXPECT_EQ(sent[3].Integer("Special_Thunder_Thunder_Count"), 12);
}

// A losing spin is reported as "Fail" but still names SoftCurrency as its reward and carries the
// reward value, so a reader of the event must look at Slot_Result to tell it from a winning gold
// spin.
TEST_F(Analytics, ASpinReportsItsResultRewardAndReels) {
    using R = SlotReelType;
    struct Case {
        const char* what;
        SlotResultType result;
        std::vector<SlotReelType> reels;
        const char* slotResult;
        const char* slotReward;
        std::vector<std::string> reelValues;
    };
    const Case cases[] = {
        {"three carrots",
         SlotResultType::HorseCondition,
         {R::Carrot, R::Carrot, R::Carrot},
         "Successful",
         "HorseCondition",
         {"Carrot", "Carrot", "Carrot"}},
        {"mixed reels",
         SlotResultType::Lose,
         {R::Carrot, R::Energy, R::Carrot},
         "Fail",
         "SoftCurrency",
         {"Carrot", "Energy", "Carrot"}},
        {"gold",
         SlotResultType::SoftCurrency,
         {R::SoftCurrency, R::SoftCurrency, R::SoftCurrency},
         "Successful",
         "SoftCurrency",
         {"SoftCurrency", "SoftCurrency", "SoftCurrency"}},
        {"no reels", SlotResultType::Lose, {}, "Fail", "SoftCurrency", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        analytics->SendUseSlotEvent(AnalyticEventData_UseSlot("Use_Slot", 5, c.result, 120, c.reels));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Text("Slot_Result"), c.slotResult);
        EXPECT_EQ(sent[0].Text("Slot_Reward"), c.slotReward);
        EXPECT_EQ(sent[0].Integer("Spent_Energy"), 5);
        EXPECT_EQ(sent[0].Integer("Slot_Reward_Value"), 120);
        std::vector<std::string> reels;
        // Looks one number past the expected reels, so a surplus one is found: three reels are
        // probed as 1 to 4, and an empty list still probes Slot_Reel_1.
        for (std::size_t i = 1; i <= c.reelValues.size() + 1; ++i)
            if (sent[0].Find("Slot_Reel_" + std::to_string(i)))
                reels.push_back(sent[0].Text("Slot_Reel_" + std::to_string(i)));
        EXPECT_EQ(reels, c.reelValues);
        // The total is the four fixed parameters, the reels and the two ids: 4 + 3 + 2 = 9 with
        // three reels, and 6 with none. An unexpected extra parameter of another name fails here.
        EXPECT_EQ(sent[0].parameters.size(), 4 + c.reelValues.size() + 2);
    }
}

// The manager stores 1 in the preferences under the event's name, and a later call that finds this
// marker sends nothing. The list is not cleared during the test, so the last check sees the whole
// history.
TEST_F(Analytics, AFirstTimeUserEventLeavesOncePerInstallation) {
    const AnalyticEventData touch(AnalyticEventName::Touch_Store);
    analytics->FTUEEvent(touch);
    analytics->FTUEEvent(touch);
    ASSERT_THAT(SentNames(), ElementsAre("Touch_Store"));
    EXPECT_THAT(sent[0].ParameterNames(), ElementsAre("Player_Id", "Session_Id"));
    EXPECT_EQ(prefs->GetInt("Touch_Store", 0), 1);

    // Another event has its own marker; clearing the store lets the first one go again.
    analytics->FTUEEvent(AnalyticEventData(AnalyticEventName::Touch_Home));
    // Wipes the markers of both events, but only Touch_Store is sent again, which accounts for the
    // third entry.
    prefs->DeleteAll();
    analytics->FTUEEvent(touch);
    EXPECT_THAT(SentNames(), ElementsAre("Touch_Store", "Touch_Home", "Touch_Store"));
}

TEST_F(Analytics, WithNothingToSendThroughTheMarkersAreStillWritten) {
    // Works on a copy of the current services so that everything except the sender stays as it
    // was, then installs the copy as a whole.
    ManagerServices services = ManagerServices::Current();
    services.SendAnalyticsEvent = nullptr;
    ManagerServices::Use(std::move(services), servicesObject->Lifetime());
    // The marker is written even though there is no sender, so an event raised in this state
    // counts as already sent afterwards.
    analytics->FTUEEvent(AnalyticEventData(AnalyticEventName::Tutorial_Begin));
    analytics->SendCommonEvent(AnalyticEventData(AnalyticEventName::Loading_Complete));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(prefs->GetInt("Tutorial_Begin", 0), 1);
}

}  // namespace
}  // namespace managers_testing
