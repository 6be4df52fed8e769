// What the race shows around the horses: the scenery's pieces, the off-screen distance indicators and the
// starting box's layering.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/game/race/GameplayRaceEnvironmentUI.h"
#include "presentation/game/race/GameplayRaceStartingBoxUI.h"
#include "presentation/game/race/GameplayRacerDistanceInfoUI.h"
#include "presentation/game/race/RaceTestSupport.h"

namespace {

// The row is laid out in steps of 10.8. A race 150 long needs 150 / 10.8 = 13.9, so 14 tiles, and
// five more pieces make 19, running from two steps before the start (-21.6) to sixteen after it
// (172.8). The stands spread evenly from the box to the line: (150 - 1.07) / 2 = 74.465 apart.
TEST(RaceEnvironmentTest, AThousandUnitRaceHasNineteenPiecesPerRowAndThreeStands) {
    const float s = 95.93f;
    GameplayRaceEnvironmentLayout layout(s, 1.07f, 1000);
    EXPECT_EQ(layout.TileCount, 14);
    ASSERT_EQ(layout.RowX.size(), 19u);
    EXPECT_NEAR(layout.RowX.front(), s - 21.6f, 1e-4);
    EXPECT_NEAR(layout.RowX.back(), s + 172.8f, 1e-3);
    EXPECT_NEAR(layout.SkyX, s + 75, 1e-4);
    EXPECT_FLOAT_EQ(layout.SkyScaleX, 19);
    ASSERT_EQ(layout.SpectatorX.size(), 3u);
    EXPECT_NEAR(layout.SpectatorX[0], s + 1.07f, 1e-4);
    EXPECT_NEAR(layout.SpectatorX[1] - layout.SpectatorX[0], 74.465f, 1e-3);
    EXPECT_NEAR(layout.SpectatorX[2], s + 150, 1e-3);
}

// With no distance there are no tiles, and just the five extra pieces remain. At 300 the line is
// 45 from the start, and 45 - 1.07 = 43.93 is too short for a second stand, so the only one stands
// at 96.03 + 1.07 = 97.1.
TEST(RaceEnvironmentTest, ShortRacesStillHaveTheirRowsAndAShortSpanOneStandAtTheBox) {
    GameplayRaceEnvironmentLayout none(96.03f, 1.07f, 0);
    EXPECT_EQ(none.RowX.size(), 5u);
    EXPECT_TRUE(none.SpectatorX.empty());
    GameplayRaceEnvironmentLayout one(96.03f, 1.07f, 300);  // span 43.93
    ASSERT_EQ(one.SpectatorX.size(), 1u);
    EXPECT_NEAR(one.SpectatorX[0], 97.1f, 1e-4);
}

// The picture's offset from the camera falls evenly from 4.5 at the start to -4.5 at the line,
// passing 0 halfway at s + 75. Outside the race it is held at the nearer end, as the cases at s -
// 10 and s + 200 show.
TEST(RaceEnvironmentTest, TheSunOrMoonDriftsFromRightOfTheCameraToItsLeft) {
    const float s = 95.93f;
    struct Case {
        float camera;
        float offset;  // picture x relative to the camera
    };
    for (Case c :
         {Case{s, 4.5f}, Case{s - 10, 4.5f}, Case{s + 75, 0}, Case{s + 150, -4.5f}, Case{s + 200, -4.5f}})
        EXPECT_NEAR(GameplayRaceEnvironmentLayout::SunMoonLocalX(c.camera, s, 1000) + s - c.camera, c.offset,
                    1e-3)
            << c.camera;
}

TEST(RaceEnvironmentTest, EachKindShowsItsOwnSkyTrackAndExtras) {
    EXPECT_EQ(GameplayRaceEnvironmentUI::SkySpriteName(EnvironmentType::Sand), "Image_Sky_Day");
    EXPECT_EQ(GameplayRaceEnvironmentUI::SkySpriteName(EnvironmentType::Night), "Image_Sky_Night");
    // Dawn has a sky extra of its own but shares the day's track picture; the number in the name
    // is the count of racers.
    EXPECT_EQ(GameplayRaceEnvironmentUI::TrackSpriteName(5, EnvironmentType::Dawn),
              "Image_Gameplay_Race_Track_5_Day");
    EXPECT_EQ(GameplayRaceEnvironmentUI::TrackSpriteName(7, EnvironmentType::Sand),
              "Image_Gameplay_Race_Track_7_Sand");

    engine::Application::ResetWorld();
    // Hands out empty sprites: the test counts the pieces that are made, which does not depend on
    // their pictures.
    auto none = [](const std::string&) { return engine::SpritePtr(); };
    struct Case {
        EnvironmentType kind;
        int cacti, stars, moons, suns;
    };
    for (Case c : {Case{EnvironmentType::Day, 0, 0, 0, 0}, Case{EnvironmentType::Sand, 19, 0, 0, 0},
                   Case{EnvironmentType::Dawn, 0, 0, 0, 1}, Case{EnvironmentType::Night, 0, 19, 1, 0}}) {
        // The same 1000 race as in the layout test, so a row that is shown has 19 pieces, while
        // the sun and the moon are single.
        GameplayRaceEnvironmentUI environment(c.kind, 7, 95.93f, 1.07f, 1000, 4.71f, 0.74f);
        environment.Show(nullptr, none, 1);
        EXPECT_EQ(environment.PieceCount("Clouds"), 19);
        EXPECT_EQ(environment.PieceCount("Cacti"), c.cacti);
        EXPECT_EQ(environment.PieceCount("Stars"), c.stars);
        EXPECT_EQ(environment.PieceCount("Moon"), c.moons);
        EXPECT_EQ(environment.PieceCount("Sun"), c.suns);
        environment.Hide();
        EXPECT_EQ(environment.Root(), nullptr);
    }
    engine::Application::ResetWorld();
}

// Places one racer at a chosen gap from a player who stays at the start, then refreshes that
// racer's indicator. Half a screen is 5.4 units of x, which is 5.4 / 0.15 = 36 units of distance,
// the limit passed to the indicator.
class DistanceIndicatorTest : public ::testing::Test {
protected:
    // A 5-racer race of 1000; the limits of a screen 10.8 wide around the player at the start.
    racetest::Race r = racetest::MakeRace(5, 1000);
    std::unique_ptr<GameplayRacerDistanceInfoUI> Indicator(GameplayRacerData& racer) {
        // Finds the shared pointer that belongs to the given racer, so that the indicator watches
        // the same object the test moves. The player is last in the list; a computer racer sits at
        // its box number less one.
        auto shared =
            racer.RacerType == RacerType::Player ? r.racers.back() : r.racers[racer.StartingBoxPosition - 1];
        const float x = r.Player().Position.x;
        auto ui = std::make_unique<GameplayRacerDistanceInfoUI>(GameplayRacerDistanceInfoUIData(
            shared, r.Player().Position, {x - 5.4f, x + 5.4f}, {96.03f + 150, 0, 0}, racer.Position.y, 36));
        ui->Show();
        return ui;
    }
    // Sets the racer's distance to the player's plus the gap, so calls do not add up: each gap
    // stands alone. The hair points away from zero, so 37 becomes 37.01 and -300 becomes -300.01,
    // and both truncate back to the whole number.
    void Gap(GameplayRacerDistanceInfoUI& ui, GameplayRacerData& racer, int gap) {
        // A hair over the whole gap, as real positions are: the gap is truncated to whole units.
        const float hair = gap < 0 ? -0.01f : 0.01f;
        r.Travel(racer, r.Player().TotalDistanceTravelled + static_cast<float>(gap) + hair);
        ui.Refresh();
    }
};

// One indicator goes through the middle, the front, the back and the middle again. The order
// matters, since the animation played depends on the state it comes from.
TEST_F(DistanceIndicatorTest, ARacerBeyondHalfAScreenOpensAtItsSideWithTheGapAndItsColour) {
    GameplayRacerData& rival = r.AI(0);
    auto owned = Indicator(rival);
    GameplayRacerDistanceInfoUI& ui = *owned;
    EXPECT_EQ(ui.Data().DistanceInfoState, RacerDistanceInfoState::Middle);
    Gap(ui, rival, 36);
    EXPECT_EQ(ui.Data().DistanceInfoState, RacerDistanceInfoState::Middle) << "exactly at the limit";
    Gap(ui, rival, 37);
    EXPECT_EQ(ui.Data().DistanceInfoState, RacerDistanceInfoState::Front);
    EXPECT_EQ(ui.AnimatorState(), "OpenAtFront");
    EXPECT_FLOAT_EQ(ui.Position().x, r.Player().Position.x + 5.4f);
    EXPECT_FLOAT_EQ(ui.Position().y, rival.Position.y);

    struct Case {
        int gap;
        const char* front;
        const char* back;
    };
    // The pairs sit on both sides of the colour limits: 100, 300 and 500 still belong to the
    // nearer colour, and one more unit changes it.
    for (Case c : {Case{100, "#36C324", "#D00000"}, Case{101, "#73E765", "#FF1C00"},
                   Case{300, "#FFDB3A", "#FF6D00"}, Case{301, "#FF6D00", "#FFDB3A"},
                   Case{500, "#FF1C00", "#73E765"}, Case{501, "#D00000", "#36C324"}}) {
        Gap(ui, rival, c.gap);
        EXPECT_EQ(ui.DistanceText(), std::to_string(c.gap));
        EXPECT_EQ(ui.LabelColorHex(), c.front) << c.gap;
    }
    EXPECT_EQ(ui.OpenAnimationPlays(), 1) << "staying open does not replay the opening";
    // Far ahead to far behind: straight to the other edge, without closing.
    for (Case c : {Case{-300, "", "#FF6D00"}, Case{-301, "", "#FFDB3A"}}) {
        Gap(ui, rival, c.gap);
        EXPECT_EQ(ui.LabelColorHex(), c.back) << c.gap;
    }
    EXPECT_EQ(ui.Data().DistanceInfoState, RacerDistanceInfoState::Back);
    EXPECT_EQ(ui.AnimatorState(), "OpenAtBack");
    EXPECT_FLOAT_EQ(ui.Position().x, r.Player().Position.x - 5.4f);
    // 10 behind is within the limit of 36, so the indicator closes, and does so at the back edge,
    // where it was open.
    Gap(ui, rival, -10);
    EXPECT_EQ(ui.Data().DistanceInfoState, RacerDistanceInfoState::Middle);
    EXPECT_EQ(ui.AnimatorState(), "CloseAtBack");
    Gap(ui, rival, 0);
    EXPECT_EQ(ui.AnimatorState(), "CloseAtBack") << "closing from the middle plays nothing";
}

// The rival stands at 1200 but counts as being on the line at 1000, so the gap to the player at
// 700 is 300 and not 500.
TEST_F(DistanceIndicatorTest, AFinishedRacersGapIsMeasuredFromTheFinishLine) {
    GameplayRacerData& rival = r.AI(1);
    auto owned = Indicator(rival);
    GameplayRacerDistanceInfoUI& ui = *owned;
    r.Travel(rival, 1200);  // ran on past the line
    rival.SetDidFinish(true);
    r.Travel(r.Player(), 700);
    // The player has moved since the indicator was made, so its new position is handed over before
    // the refresh that measures the gap.
    ui.MutableData().UpdateTargetPosition(r.Player().Position);
    ui.Refresh();
    EXPECT_EQ(ui.DistanceText(), "300");
    EXPECT_EQ(ui.LabelColorHex(), "#FFDB3A");
}

// The orders go up in steps of 100 per lane. Flag 4 at 450 lies over its stand at 400, and the
// front of a five-lane box at 600 lies over them all.
TEST(StartingBoxTest, TheBoxFrontLiesOverTheLanesAndEachFlagBetweenItsStandAndTheNext) {
    EXPECT_EQ(GameplayRaceStartingBoxUI::BoxSorting(5).order, 600);
    EXPECT_STREQ(GameplayRaceStartingBoxUI::BoxSorting(5).layer, "Race-Front");
    EXPECT_EQ(GameplayRaceStartingBoxUI::FlagSorting(0).order, 50);
    EXPECT_EQ(GameplayRaceStartingBoxUI::FlagSorting(4).order, 450);
    EXPECT_EQ(GameplayRaceStartingBoxUI::StandSorting(4).order, 400);

    engine::Application::ResetWorld();
    auto renderer = [](const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    };
    std::vector<engine::SpriteRenderer*> stands, flags;
    // Stands and flags are paired by index, which becomes the lane, so both lists need one entry
    // for each of the five lanes.
    for (int i = 0; i < 5; ++i) {
        stands.push_back(renderer("Stand"));
        flags.push_back(renderer("Flag"));
    }
    engine::SpriteRenderer* box = renderer("Box");
    GameplayRaceStartingBoxUI ui(5, box, stands, flags);
    // Show puts the computed orders on the renderers, so the ones made above are read only after
    // it. Hide then lets go of the flags, and the count falls to 0.
    ui.Show();
    EXPECT_EQ(box->sortingOrder(), 600);
    EXPECT_EQ(flags[4]->sortingOrder(), 450);
    EXPECT_EQ(stands[3]->sortingOrder(), 300);
    ui.PlayFlagStartInitAnimation();
    EXPECT_EQ(ui.FlagsStarted(), 5);
    ui.Hide();
    EXPECT_EQ(ui.FlagCount(), 0);
    engine::Application::ResetWorld();
}

}  // namespace
