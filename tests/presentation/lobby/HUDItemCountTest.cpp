// The heads-up display's counters: the number shown stays apart from the real value until a count
// moves it there in one second; the energy counter's two ways of writing its number, its bar and its
// plus; and a second count that starts while the first still runs.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "engine/ui/Slider.h"
#include "managers/trophy/TrophyManager.h"

namespace lobbytest {
namespace {

// Changes values through the managers of an open lobby and follows them into the counters. The
// model takes a new value at once as CurrentValue; a count then carries the text and PreviousValue
// towards it over the following frames. An update with its animation flag set starts the count
// itself, and one without leaves that to PlayRefreshAnimation. Tests therefore let time pass
// between an update and the check of its text.
class HUDItemCountTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open();
        lobby.Settle();
    }
    // These accessors go through the controller at each call because Reopen replaces the whole
    // lobby. A view or item taken before Reopen must not be used after it.
    CurrencyHUDItemController& Gold() { return *lobby.controller->HUDContainer()->HUD()->CurrencyItems()[2]; }
    EnergyHUDItemController& Energy() {
        return *lobby.controller->HUDContainer()->HUD()->SlotEnergyItems()[2];
    }
    TrophyHUDItemController& Trophies() { return *lobby.controller->HUDContainer()->HUD()->TrophyItems()[2]; }
    CurrencyManager& Currency() { return *lobby.Managers().Currency(); }
    int MaxEnergy() { return Energy().Model()->MaxValue(); }
    // The counters as they stand after the lobby was built with these values.
    void Reopen(int gold, int energy) {
        // The old counters are closed down before the values change, and the updates ask for no
        // animation, so the new lobby starts with these values already in place.
        lobby.controller->DeInit();
        Currency().UpdateGoldCoin(gold, false);
        lobby.Managers().Energy()->UpdateEnergy(EnergyType::Slot, energy, false);
        // The frame completes the destruction of the old view before the next one is built.
        engine::GameObject::Destroy(&lobby.view->gameObject());
        lobby.Frames(1);
        lobby.view = LobbyTemplates::BuildLobbyView();
        lobby.controller =
            LobbyMvc::Initialize<LobbyController, LobbyModel>(std::make_shared<LobbyModelData>(), lobby.view);
        lobby.controller->Show();
        lobby.Frames(1);
    }

    LobbyWorld lobby;
};

TEST_F(HUDItemCountTest, EnergyReadsWithSpacesWhenShownAndWithoutAfterACount) {
    // The expected texts and bars below are written for a maximum of 10.
    ASSERT_EQ(MaxEnergy(), 10);
    struct Case {
        int energy;
        std::string shown, counted;
        float bar;
        bool plus;
    };
    // With 12 of 10 the text keeps the real 12 while the bar stops at 10. The plus shows only
    // below the maximum, so exactly 10 already hides it.
    for (const Case& c : {Case{5, "5 / 10", "5/10", 5, true}, Case{10, "10 / 10", "10/10", 10, false},
                          Case{12, "12 / 10", "12/10", 10, false}, Case{0, "0 / 10", "0/10", 0, true}}) {
        SCOPED_TRACE(c.energy);
        Reopen(1000, c.energy);
        EnergyHUDItemView& view = *Energy().View();
        EXPECT_EQ(view.ValueText(), c.shown);
        EXPECT_EQ(view.IsPlusIconShown(), c.plus);
        // The energy has not changed since the lobby was built, yet the count still rewrites the
        // text in its form without spaces. The wait of 1.1 seconds outlasts the count.
        Energy().PlayRefreshAnimation();
        lobby.Seconds(1.1);
        EXPECT_EQ(view.ValueText(), c.counted);
        // Above the maximum the bar is simply full.
        EXPECT_FLOAT_EQ(view.Slider()->value(), c.bar);
        EXPECT_FLOAT_EQ(view.Slider()->maxValue(), 10);
        EXPECT_EQ(view.IsPlusIconShown(), c.plus);
    }
}

TEST_F(HUDItemCountTest, AnEnergyRewardPastTheMaximumCountsUpToAFullBarWithoutThePlus) {
    Reopen(1000, 5);
    EnergyHUDItemView& view = *Energy().View();
    lobby.Managers().Energy()->UpdateEnergy(EnergyType::Slot, 12, true);
    // Checked before any frame has passed: the plus follows the real value, 12, and does not wait
    // for the number on show.
    EXPECT_FALSE(view.IsPlusIconShown());
    lobby.Seconds(0.5);
    // Half way, the text must have left 5 and not yet reached 12, which a jump to the target would
    // fail.
    EXPECT_THAT(view.ValueText(), ::testing::Not(::testing::AnyOf("5/10", "12/10")));
    lobby.Seconds(0.6);
    EXPECT_EQ(view.ValueText(), "12/10");
    EXPECT_FLOAT_EQ(view.Slider()->value(), 10);
}

TEST_F(HUDItemCountTest, AGoldUpdateWithoutAnimationWaitsForTheNextCount) {
    CurrencyHUDItemView& view = *Gold().View();
    // The text is read with stoi and later compared with to_string, so it has to be plain digits
    // without separators.
    const int start = std::stoi(view.ValueText());
    Currency().UpdateGoldCoin(start + 400, false);
    lobby.Seconds(1.5);
    EXPECT_EQ(view.ValueText(), std::to_string(start));
    // The model already holds the new amount although the text has not moved for 1.5 seconds.
    EXPECT_EQ(Gold().Model()->HUDItemData().CurrentValue, start + 400);

    Gold().PlayRefreshAnimation();
    lobby.Seconds(0.5);
    // At half time out-quad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 * 400 = 300. The tolerance of 4
    // is a hundredth of the way.
    const int half = std::stoi(view.ValueText());
    // Out-quad: three quarters of the way at half time.
    EXPECT_NEAR(half, start + 300, 4);
    lobby.Seconds(0.55);
    EXPECT_EQ(view.ValueText(), std::to_string(start + 400));
    // A finished count leaves PreviousValue on the target, where the next count will start.
    EXPECT_EQ(Gold().Model()->HUDItemData().PreviousValue, start + 400);
}

TEST_F(HUDItemCountTest, ASecondCountStopsTheFirstAndEndsOnTheLaterTarget) {
    CurrencyHUDItemView& view = *Gold().View();
    const int start = std::stoi(view.ValueText());
    Currency().UpdateGoldCoin(start + 1000, true);
    lobby.Seconds(0.5);
    const int reached = std::stoi(view.ValueText());
    // The rest means something only if the first count is really under way, so the test ends here
    // if it has not started or is already done.
    ASSERT_GT(reached, start);
    ASSERT_LT(reached, start + 1000);

    // Spent while the first count runs: the second counts from where the first got, and the first no
    // longer writes its own target.
    Currency().UpdateGoldCoin(start + 200, true);
    std::vector<int> shown;
    // Reads the text after each single frame, so even one stray write of the first count would be
    // seen. The ninety frames have to outlast the second count.
    for (int frame = 0; frame < 90; ++frame) {
        lobby.Frames(1);
        shown.push_back(std::stoi(view.ValueText()));
    }
    EXPECT_EQ(shown.back(), start + 200);
    // From about start + 750 the second count falls to start + 200. A first count still running
    // would push the number up again somewhere and break the descent.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i], shown[i - 1]) << "frame " << i;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), start + 1000), 0);
    EXPECT_EQ(Gold().Model()->HUDItemData().PreviousValue, start + 200);
}

TEST_F(HUDItemCountTest, AnOverriddenCountNeverWritesItsTargetAfterTheCounterIsHidden) {
    CurrencyHUDItemView& view = *Gold().View();
    const int start = std::stoi(view.ValueText());
    Currency().UpdateGoldCoin(start + 1000, true);
    lobby.Seconds(0.5);
    const int reached = std::stoi(view.ValueText());
    Currency().UpdateGoldCoin(start + 200, true);
    lobby.Seconds(0.2);
    // Hiding stops the count that runs; the one it replaced must not go on to its old target.
    lobby.controller->HUDContainer()->Hide();
    // Long enough for either count to have reached its target, had it gone on.
    lobby.Seconds(1.5);
    const int shownValue = Gold().Model()->HUDItemData().PreviousValue;
    EXPECT_NE(shownValue, start + 1000);
    // The number stopped somewhere between where the second count began and its target.
    EXPECT_GE(shownValue, start + 200);
    EXPECT_LE(shownValue, reached);
    lobby.controller->HUDContainer()->Show();
    lobby.Frames(1);
    // Showing the display again writes the number at which the count stopped, not one from the
    // replaced count.
    EXPECT_EQ(Gold().View()->ValueText(), std::to_string(shownValue));
}

TEST_F(HUDItemCountTest, TrophiesCountTheTotalOnlyWhenTheUpdateAsksForIt) {
    TrophyHUDItemView& view = *Trophies().View();
    EXPECT_EQ(view.ValueText(), "0");
    // The event is raised by hand, so the total comes from the arguments alone. The animation flag
    // is not set here, which leaves the text at 0.
    TrophyUpdatedEventArgs quiet;
    quiet.SetTotalTrophyCount(30);
    lobby.Managers().Trophy()->TrophyUpdatedEvent.Raise(lobby.Managers().Trophy(), quiet);
    lobby.Seconds(1.1);
    EXPECT_EQ(view.ValueText(), "0");
    // A copy with a new total and the flag set: the counter goes to 45, and the 30 before it never
    // shows.
    TrophyUpdatedEventArgs loud = quiet;
    loud.SetTotalTrophyCount(45);
    loud.SetPlayAnimation(true);
    lobby.Managers().Trophy()->TrophyUpdatedEvent.Raise(lobby.Managers().Trophy(), loud);
    lobby.Seconds(1.1);
    EXPECT_EQ(view.ValueText(), "45");
}

TEST_F(HUDItemCountTest, AShakeBobsTheGoldAndShowsItsShineOnlyWhileItRuns) {
    CurrencyHUDItemView& view = *Gold().View();
    // Found by the names of the child objects, so renaming one in the template breaks this test.
    auto* shine = view.gameObject().transform().Find("Content")->Find("Icon")->Find("Shine");
    ASSERT_TRUE(shine);
    auto* content = view.gameObject().transform().Find("Content");
    // The resting height, taken before the shake starts; both height checks below compare with it.
    const float y0 = content->position().y;
    Gold().PlayHudItemShakeAnimation();
    // A few frames in, the content is above its rest and the shine is on; after the 0.8 seconds
    // both have to be back as they were.
    lobby.Frames(7);
    EXPECT_TRUE(shine->gameObject().activeSelf());
    EXPECT_GT(content->position().y, y0);
    lobby.Seconds(0.8);
    EXPECT_FALSE(shine->gameObject().activeSelf());
    EXPECT_NEAR(content->position().y, y0, 1e-4);
}

}  // namespace
}  // namespace lobbytest
