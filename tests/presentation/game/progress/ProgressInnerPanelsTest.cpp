// The progress panel's inner panels on a stepped clock: the move row and its pops, the countdown text and
// slider, the round list's colours, the placement and the elimination line, and the mini race track's
// markers. The panels are the game's own templates, driven through the derby records they follow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZMono.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/progress/GameplayProgressInfoView.h"
#include "presentation/game/progress/ProgressInfoTemplates.h"
#include "support/game/mode/GameplayModeTestSupport.h"
#include "support/game/mode/ModeTestSupport.h"

namespace progresspanelstest {
namespace {

// One engine step in seconds. RunFor advances in whole steps of this length, so the timing checks
// below can resolve no finer than 10 ms.
constexpr float kDelta = 0.01f;
// "Init" of the inner panels, with a frame to spare.
constexpr float kInitLength = 0.36f;

// Fixture for all the panel tests. A test first calls Derby to build the records, then Shown to
// put a controller over one of the panel's views, and after that changes the records or steps the
// clock and reads the view. Data reads the members Derby fills, so Shown cannot come before it.
class ProgressPanels : public ::testing::Test {
protected:
    // The world is reset before anything is built, so a test starts without objects of the one
    // before. The panel is switched on here because the tests read activeSelf and run animations
    // on its children.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", nullptr);
        canvas->SetSizeDelta({1080, 1920});
        panel = ProgressInfoTemplates::BuildProgressInfo(canvas);
        panel->gameObject().SetActive(true);
    }
    void TearDown() override { engine::Application::ResetWorld(); }

    // A derby of these rounds, in round `current` (0-based), its race of `racers` with the player in
    // `standing`.
    void Derby(std::vector<std::shared_ptr<RoundConfigData>> configs, int current, int racers, int standing,
               int distance = 1000) {
        // A vector of one pointer type does not convert to a vector of another, so the configs are
        // copied element by element; the same happens again for the list NormalModeData takes.
        std::vector<RoundConfigDataPtr> list(configs.begin(), configs.end());
        auto derbyConfig = std::make_shared<NormalModeDerbyConfigData>(
            "derby", DerbyMode::Sprint, EnvironmentType::Day, std::vector<RacerStartConfigDataPtr>{}, 0,
            std::vector<HorseClass>{}, list, "board");
        std::vector<GameplayRacerDataPtr> field;
        // Hands the AI racers the places from 1 up and leaves out the player's. With 5 racers and
        // the player 2nd they get 1, 3, 4 and 5; with the player 4th they get 1, 2, 3 and 5.
        // Standing must lie in 1..racers for the places to stay without gaps.
        int next = 1;
        for (int i = 0; i < racers - 1; ++i) {
            if (next == standing)
                ++next;
            auto ai = modetest::AIRacer("ai" + std::to_string(i), modetest::RaceHorse(80), racers);
            ai->Standing = next++;
            field.push_back(ai);
        }
        // The player joins the field last. The race track tests rely on this order: the last
        // marker is the player's and the first belongs to the best placed AI.
        player = modetest::PlayerRacer(modetest::RaceHorse(80), racers);
        player->Standing = standing;
        field.push_back(player);
        race = modetest::Race(field, distance);
        // Current indexes the configs unchecked, so it must be below their number.
        round = modetest::RoundOf(configs[static_cast<std::size_t>(current)], RoundState::InProgress);
        // The derby holds just this one round and race, whatever the number of configs; the other
        // rounds exist only as entries in its config list.
        derby = std::make_shared<NormalModeData>(
            std::make_shared<GameStateData>(GameState::Play), std::vector<GameplayRoundDataPtr>{round},
            std::vector<GameplayNormalModeRaceDataPtr>{race},
            std::vector<std::shared_ptr<const RoundConfigData>>(list.begin(), list.end()), derbyConfig,
            std::vector<GameplayMatchDataPtr>{});
    }

    // Builds the model for a panel from the records as they are now. A round without an
    // elimination config falls back to 3 qualifying places, which is why the Default and Sprint
    // cases further down still expect a line at "3rd". Replacing round later affects the next
    // call, not a model already built.
    std::shared_ptr<GameplayProgressInfoSimplePanelModelData> Data(GameplayProgressInfoPanelKind kind) {
        int qualified = 3;
        if (auto config = round->GetConfigData<EliminationRoundConfigData>())
            qualified = config->QualifiedRacerCount;
        return std::make_shared<GameplayProgressInfoSimplePanelModelData>(kind, derby, round, player,
                                                                          qualified);
    }

    // Creates the controller for an existing view and shows it. The caller owns the controller and
    // has to hold on to it while the view is being checked.
    template <class TController>
    std::unique_ptr<TController> Shown(GameplayProgressInfoPanelKind kind,
                                       typename TController::ViewType* view) {
        auto controller = ViewFactory::Controller<TController>(Data(kind), view);
        controller->Show();
        return controller;
    }

    // Half a step of tolerance keeps the rounding of the summed float from adding a step: 0.25 s
    // gives 25 steps, not 26. A length between two steps goes to the nearest, so 0.0625 s runs 6.
    void RunFor(float seconds) {
        for (float t = 0; t + kDelta / 2 < seconds; t += kDelta)
            engine::Application::Step(1, kDelta);
    }

    // Refers to the live record of the current round, so a change through it reaches the panel
    // being shown. The result is dereferenced unchecked: the round must have been configured with
    // a move limit. Time below has the same condition for a time limit.
    GameplayPlayLimitMoveData& Moves() {
        return *round->GetPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move);
    }
    GameplayPlayLimitTimeData& Time() {
        return *round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time);
    }

    // Plain pointer into the world's object tree, set anew by SetUp for each test; it must not be
    // used after the world is reset.
    GameplayProgressInfoView* panel = nullptr;
    // These four are replaced together by each call of Derby. Tests change them directly to play
    // the part of the running game.
    NormalModeDataPtr derby;
    GameplayNormalModeRaceDataPtr race;
    GameplayRoundDataPtr round;
    GameplayRacerDataPtr player;
};

// A default round in which only the id and the number of allowed moves vary.
std::shared_ptr<RoundConfigData> MoveRound(std::string id, int moves) {
    return modetest::RoundConfig(std::move(id), RoundType::Default, 3, 5, 1000, {modetest::MoveLimit(moves)});
}

// Reads the x scale alone as the measure of a pop or a shrink; 1 is the size at rest.
float ReadyScale(const GameplayMoveLimitItemUI& item) {
    return item.Ready()->localScale().x;
}

// ---- Moves

TEST_F(ProgressPanels, TheMoveRowPopsItsAvailableMarksOneAfterTheOtherInHalfASecond) {
    // Popped is the 1-based position of the last mark expected to grow, with 0 for none.
    struct Case {
        int allowed, left, popped;
    };
    for (const Case c : {Case{5, 5, 5}, Case{5, 3, 3}, Case{4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.allowed << " allowed, " << c.left << " left");
        Derby({MoveRound("1", c.allowed)}, 0, 5, 2);
        // Set before the controller exists, so the row is built with the moves already spent.
        // Later tests use SetMoveCount instead, to have a showing panel react.
        Moves().MoveCount = c.left;
        auto moves = Shown<GameplayProgressInfoMoveLimitController>(GameplayProgressInfoPanelKind::MoveLimit,
                                                                    panel->MoveLimitView());
        // The items are there right after Show, with no step run. The size is asserted first
        // because the loops below index up to the allowed count.
        const auto& items = panel->MoveLimitView()->Items();
        ASSERT_EQ(static_cast<int>(items.size()), c.allowed);
        for (int i = 0; i < c.allowed; ++i) {
            EXPECT_EQ(items[i]->Index(), i);
            EXPECT_EQ(items[i]->IsReadyShown(), i < c.left);
        }
        RunFor(kInitLength);
        // Each pop takes 0.5 s / allowed: the first grows above its size, the later ones have not begun.
        RunFor(0.5f / static_cast<float>(c.allowed) * 0.5f);
        // With 5 allowed a pop lasts 0.1 s and this point is 0.05 s into the first; with 4 it
        // lasts 0.125 s and this is about 0.06 s in. The last mark is at rest either way: its turn
        // is still to come, or it has no move left and gets none.
        if (c.popped > 0) {
            EXPECT_GT(ReadyScale(*items[0]), 1.05f);
            EXPECT_FLOAT_EQ(ReadyScale(*items[c.allowed - 1]), 1.0f);
        }
        // Keeps the highest position seen above 1.1 rather than a count. With 5 allowed and 3
        // left, marks 1 to 3 pass the threshold in turn and it ends at 3.
        int grown = 0;
        // Samples after each step, since a pop is over within about a tenth of a second and a
        // coarser look could miss its peak. The 0.6 s outlast the 0.5 s chain.
        for (float t = 0; t < 0.6f; t += kDelta) {
            RunFor(kDelta);
            for (int i = 0; i < c.allowed; ++i)
                if (ReadyScale(*items[i]) > 1.1f && i + 1 > grown)
                    grown = i + 1;
        }
        // The chain reaches exactly the available marks, then everything rests at its size.
        EXPECT_EQ(grown, c.popped);
        for (int i = 0; i < c.allowed; ++i)
            EXPECT_FLOAT_EQ(ReadyScale(*items[i]), 1.0f);
        // The next case shows a new controller over the same view, so this one is hidden first.
        moves->Hide();
    }
}

TEST_F(ProgressPanels, ASpentMoveShrinksTheLastMarkAndANewShowingHoldsOnlyItsOwnRow) {
    Derby({MoveRound("1", 5), MoveRound("2", 3)}, 0, 5, 2);
    auto moves = Shown<GameplayProgressInfoMoveLimitController>(GameplayProgressInfoPanelKind::MoveLimit,
                                                                panel->MoveLimitView());
    // Lets the opening pops finish, so the shrink below starts from a mark at rest.
    RunFor(kInitLength + 0.6f);
    Moves().SetMoveCount(4);
    const auto& items = panel->MoveLimitView()->Items();
    // Going from 5 moves to 4 spends the mark at index 4. After 0.25 s it is below half size but
    // still shown; it is switched off only once the shrink has ended, within 0.55 s.
    RunFor(0.25f);
    EXPECT_LT(ReadyScale(*items[4]), 0.5f);
    EXPECT_TRUE(items[4]->IsReadyShown());
    RunFor(0.3f);
    EXPECT_FALSE(items[4]->IsReadyShown());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(items[i]->IsReadyShown());
        EXPECT_FLOAT_EQ(ReadyScale(*items[i]), 1.0f);
    }
    EXPECT_FALSE(moves->IsMoveCountReachedToZero());

    // The next round's row replaces this one: the old items are gone from the container.
    moves->Hide();
    // The assignment below destroys the old controller only after the new one has been created and
    // shown, so the old one has to let go of the view beforehand.
    moves->DeInit();
    // Taken while the old row still stands, because items refers to the view's own list, which the
    // next showing refills.
    engine::Transform* container = items[0]->transform().parent();
    // Only the round is exchanged; the race and the player stay. Data then picks up the second
    // config with its 3 moves.
    round = modetest::RoundOf(derby->RoundConfigDataList[1], RoundState::InProgress);
    moves = Shown<GameplayProgressInfoMoveLimitController>(GameplayProgressInfoPanelKind::MoveLimit,
                                                           panel->MoveLimitView());
    RunFor(kDelta);
    ASSERT_EQ(panel->MoveLimitView()->Items().size(), 3u);
    // Three children means just the new row; with the five old items left behind there would be
    // eight.
    EXPECT_EQ(container->childCount(), 3);
    // Drops from 3 to 0 in one change, so all three marks have to go, not just the last.
    Moves().SetMoveCount(0);
    RunFor(0.6f);
    for (const auto& item : panel->MoveLimitView()->Items())
        EXPECT_FALSE(item->IsReadyShown());
    EXPECT_TRUE(moves->IsMoveCountReachedToZero());
}

// ---- Time

TEST_F(ProgressPanels, TheTimeTextCountsWholeSecondsRoundedUp) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Rounding up means "0 Sec " appears at exactly zero and not before: 0.4 s still reads "1 Sec
    // ". The minutes come in at 60 s, and the trailing space is part of the text.
    for (const Case c : {Case{90, "1 Min 30 Sec "}, Case{75, "1 Min 15 Sec "}, Case{60, "1 Min 0 Sec "},
                         Case{4.2f, "5 Sec "}, Case{1, "1 Sec "}, Case{0.4f, "1 Sec "}, Case{0, "0 Sec "}})
        EXPECT_EQ(GameplayProgressInfoTimeLimitView::TimeText(c.seconds), c.text) << c.seconds;
}

// The limit is 120 s with 90 left, which keeps the two apart: the slider's maximum has to come
// from the limit and its value from the remaining time.
TEST_F(ProgressPanels, TheTimerGrowsToTheRemainingTimeGlidesPerTickAndAnnouncesTheZeroOnce) {
    Derby({modetest::RoundConfig("1", RoundType::Default, 3, 5, 1000, {modetest::TimeLimit(120)})}, 0, 5, 2);
    Time().RemainingTime = 90;
    auto time = Shown<GameplayProgressInfoTimeLimitController>(GameplayProgressInfoPanelKind::TimeLimit,
                                                               panel->TimeLimitView());
    GameplayProgressInfoTimeLimitView* view = panel->TimeLimitView();
    // Counts the announcements, so that a repeated one shows up as well as a missing one.
    int zeros = 0;
    view->TimeLimitTimeReachedToZeroEvent.Add(
        [&](engine::Component*, const framework::ZEventArgs&) { ++zeros; });
    EXPECT_EQ(view->Text()->Text(), "1 Min 30 Sec ");
    EXPECT_FLOAT_EQ(view->Slider()->maxValue(), 120);
    EXPECT_TRUE(view->Container()->gameObject().activeSelf());
    RunFor(0.3f);
    // At 0.3 s the slider must be on its way, strictly between the ends; a jump straight to 90
    // would fail here.
    const float rising = view->Slider()->value();
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 90);
    RunFor(kInitLength + 0.6f);
    EXPECT_NEAR(view->Slider()->value(), 90, 0.01f);

    // A tick: the text has the new second within 0.2 s, the slider half way down after half the tick.
    Time().SetRemainingTime(89);
    RunFor(0.25f);
    EXPECT_EQ(view->Text()->Text(), "1 Min 29 Sec ");
    RunFor(0.25f);
    // The glide from 90 to 89 is even and takes a second, so 0.5 s after the change it stands at
    // 89.5. The tolerance of 0.05 equals five steps of movement.
    EXPECT_NEAR(view->Slider()->value(), 89.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_NEAR(view->Slider()->value(), 89, 0.01f);
    EXPECT_EQ(zeros, 0);

    // Close to zero but not there: the text still shows a second, and the count of 1 further down
    // also proves that this value announced nothing.
    Time().SetRemainingTime(0.4f);
    RunFor(0.3f);
    EXPECT_EQ(view->Text()->Text(), "1 Sec ");
    Time().SetRemainingTime(0);
    // Checked with no step in between: the event is raised inside SetRemainingTime itself, while
    // the text is read one step later.
    EXPECT_EQ(zeros, 1);
    EXPECT_TRUE(time->IsRemainingTimeReachedToZero());
    RunFor(kDelta);
    EXPECT_EQ(view->Text()->Text(), "0 Sec ");
    RunFor(0.2f);
    // The slider has covered the rest within 0.21 s of the change, faster than the one-second
    // glide of a tick.
    EXPECT_NEAR(view->Slider()->value(), 0, 0.01f);
    EXPECT_EQ(zeros, 1);
}

TEST_F(ProgressPanels, ALastChanceTimerStaysOutOfSightUntilTheRoundStartsIt) {
    Derby({modetest::RoundConfig("1", RoundType::Default, 3, 5, 1000,
                                 {modetest::TimeLimit(10, TimePlayLimitType::LastChance)})},
          0, 5, 2);
    auto time = Shown<GameplayProgressInfoTimeLimitController>(GameplayProgressInfoPanelKind::TimeLimit,
                                                               panel->TimeLimitView());
    engine::Transform* container = panel->TimeLimitView()->Container();
    // Runs through the opening animation, to show that showing the panel does not by itself reveal
    // the container.
    RunFor(kInitLength);
    EXPECT_FALSE(container->gameObject().activeSelf());
    // Activating the record reveals the container at once, without a step, and the text starts at
    // the full 10 s.
    Time().SetIsActive(true);
    EXPECT_TRUE(container->gameObject().activeSelf());
    EXPECT_EQ(panel->TimeLimitView()->Text()->Text(), "10 Sec ");
}

// ---- Round list

TEST_F(ProgressPanels, TheRoundListColoursPlayedAndUpcomingRoundsAroundTheCurrentOne) {
    Derby({MoveRound("1", 5), MoveRound("2", 5), MoveRound("3", 5)}, 1, 5, 2);
    // The controller is not touched again, but it has to stay alive while its view is checked.
    auto rounds =
        Shown<GameplayProgressInfoRoundController>(GameplayProgressInfoPanelKind::Round, panel->RoundView());
    const auto& items = panel->RoundView()->Items();
    ASSERT_EQ(items.size(), 3u);
    struct Expect {
        const char* id;
        bool active;
        const char* background;
        const char* text;
    };
    // The current round's inactive colours are those of an upcoming round, since an id does not
    // count as before itself. They sit in the container that is switched off for it.
    const Expect expected[] = {{"1", false, "#D238FE", "#E9ADFD"},
                               {"2", true, "#705391", "#584072"},
                               {"3", false, "#705391", "#584072"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].id);
        const GameplayRoundItemUI& item = *items[i];
        EXPECT_EQ(item.RoundId(), expected[i].id);
        EXPECT_EQ(item.Views().activeContainer->gameObject().activeSelf(), expected[i].active);
        EXPECT_EQ(item.Views().inactiveContainer->gameObject().activeSelf(), !expected[i].active);
        EXPECT_EQ(item.InactiveBackgroundHex(), expected[i].background);
        EXPECT_EQ(item.InactiveTextHex(), expected[i].text);
        EXPECT_EQ(item.Views().activeText->Text(), expected[i].id);
    }

    // The player's board play over: the items shrink to almost nothing in 0.32 s and go.
    panel->RoundView()->PlayHideAnimation();
    // Halfway through the 0.32 s the items are visibly smaller; the 0.2 s that follow carry the
    // clock to 0.36 s, just past the end. The items are switched off but stay in the list, so they
    // can still be read.
    RunFor(0.16f);
    EXPECT_LT(items[0]->transform().localScale().x, 0.9f);
    RunFor(0.2f);
    for (const auto& item : items)
        EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(ProgressPanels, RoundIdsCompareAsWholeNumbersAndAnythingElseCountsAsUpcoming) {
    struct Case {
        const char* id;
        const char* current;
        bool before;
    };
    // "2" against "10" tells number order from text order, which would put "10" first. "1a" shows
    // that the whole id must be a number, not just its start, and an empty current id makes
    // nothing count as played.
    for (const Case c : {Case{"2", "10", true}, Case{"10", "2", false}, Case{"3", "3", false},
                         Case{"x1", "2", false}, Case{"1", "", false}, Case{"1a", "2", false}})
        EXPECT_EQ(GameplayProgressInfoRoundView::IsBefore(c.id, c.current), c.before)
            << c.id << " / " << c.current;
    // A leading space is refused too, though common number parsers would skip it.
    EXPECT_FALSE(GameplayProgressInfoRoundView::ParseRoundId(" 1").has_value());
}

// ---- Placement and elimination line

TEST_F(ProgressPanels, PlacementAndEliminationLineTakeTheSafeOrAlertLookByTheQualifyingPlaces) {
    struct Case {
        RoundType type;
        int qualified, standing;
        const char *placement, *look, *arrow, *line;
        bool safe;
    };
    // The last qualifying place is still safe: with 3 places, 3rd is safe and 4th is not. Default
    // and Sprint rounds leave the placement's look and arrow empty, yet the elimination line still
    // judges them by the fallback of 3, so 4th in a Sprint raises the alert.
    const Case cases[] = {
        {RoundType::Default, 0, 2, "2nd", "", "", "3rd", true},
        {RoundType::Sprint, 0, 4, "4th", "", "", "3rd", false},
        {RoundType::Elimination, 3, 4, "4th", "unsafe", "#8E0014", "3rd", false},
        {RoundType::Elimination, 3, 3, "3rd", "safe", "#167E00", "3rd", true},
        {RoundType::Elimination, 5, 1, "1st", "safe", "#167E00", "5th", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.placement << " of " << c.qualified);
        Derby({modetest::RoundConfig("1", c.type, 3, 5, 1000, {modetest::MoveLimit(5)}, c.qualified)}, 0, 5,
              c.standing);
        auto placement = Shown<GameplayProgressInfoPlacementController>(
            GameplayProgressInfoPanelKind::Placement, panel->PlacementView());
        auto alert = Shown<GameplayProgressInfoEliminationAlertController>(
            GameplayProgressInfoPanelKind::EliminationAlert, panel->EliminationAlertView());
        EXPECT_EQ(panel->PlacementView()->Text()->Text(), c.placement);
        EXPECT_EQ(panel->PlacementView()->Look(), c.look);
        EXPECT_EQ(panel->PlacementView()->ArrowHex(), c.arrow);
        EXPECT_EQ(panel->EliminationAlertView()->Text()->Text(), c.line);
        EXPECT_EQ(panel->EliminationAlertView()->IsSafeShown(), c.safe);
        EXPECT_EQ(panel->EliminationAlertView()->IsAlertShown(), !c.safe);
        // Both controllers give up their views before the next case binds new ones to them.
        placement->Hide();
        alert->Hide();
    }
}

TEST_F(ProgressPanels, MovingIntoTheQualifyingPlacesSwitchesBothPanelsAtOnce) {
    Derby({modetest::RoundConfig("1", RoundType::Elimination, 3, 5, 1000, {modetest::MoveLimit(5)}, 3)}, 0, 5,
          4);
    auto placement = Shown<GameplayProgressInfoPlacementController>(GameplayProgressInfoPanelKind::Placement,
                                                                    panel->PlacementView());
    auto alert = Shown<GameplayProgressInfoEliminationAlertController>(
        GameplayProgressInfoPanelKind::EliminationAlert, panel->EliminationAlertView());
    EXPECT_EQ(panel->PlacementView()->Look(), "unsafe");
    // Only the player's record changes; the AI in 3rd keeps its place, so two racers share it
    // here. Both panels follow the player's own standing and have switched before any step is run.
    player->SetStanding(3);
    EXPECT_EQ(panel->PlacementView()->Text()->Text(), "3rd");
    EXPECT_EQ(panel->PlacementView()->Look(), "safe");
    EXPECT_TRUE(panel->EliminationAlertView()->IsSafeShown());
    EXPECT_FALSE(panel->EliminationAlertView()->IsAlertShown());
}

// ---- Mini race track

TEST_F(ProgressPanels, MarkerLooksFollowStandingFieldSizeAndQualifyingPlaces) {
    struct Case {
        bool isPlayer;
        int standing, racers, qualified;
        const char *sprite, *colour;
    };
    // Medal sprites appear in the field of three, while 2nd of five gets the plain white dot. Zero
    // qualified stands for no elimination. Outside the qualifying places the player's pin changes
    // to the red sprite and keeps the white tint, whereas an AI's dot keeps its sprite and is
    // tinted.
    const Case cases[] = {
        {true, 1, 3, 0, "Image_Game_ProgressInfo_Racer_Gold", "#FFFFFF"},
        {true, 2, 3, 0, "Image_Game_ProgressInfo_Racer_Silver", "#FFFFFF"},
        {false, 1, 3, 0, "Image_Game_ProgressInfo_Racer_Circle_Gold", "#FFFFFF"},
        {false, 2, 3, 0, "Image_Game_ProgressInfo_Racer_Circle_Silver", "#FFFFFF"},
        {false, 3, 3, 0, "Image_Game_ProgressInfo_Racer_Circle_Bronz", "#FFFFFF"},
        {false, 2, 5, 0, "Image_Game_ProgressInfo_Racer_Circle_White", "#FFFFFF"},
        {true, 4, 5, 0, "Image_Game_ProgressInfo_Racer_Green", "#FFFFFF"},
        {false, 4, 5, 3, "Image_Game_ProgressInfo_Racer_Circle_White", "#F90000"},
        {false, 3, 5, 3, "Image_Game_ProgressInfo_Racer_Circle_White", "#FFFFFF"},
        {true, 4, 5, 3, "Image_Game_ProgressInfo_Racer_Red", "#FFFFFF"},
        {true, 3, 5, 3, "Image_Game_ProgressInfo_Racer_Green", "#FFFFFF"},
    };
    for (const Case& c : cases) {
        const auto look =
            GameplayProgressInfoRacerView::LookOf(c.isPlayer, c.standing, c.racers, c.qualified);
        EXPECT_EQ(look.sprite, c.sprite) << c.standing << " of " << c.racers;
        EXPECT_EQ(look.colorHex, c.colour) << c.standing << " of " << c.racers;
    }
}

TEST_F(ProgressPanels, TheTrackLayersThePlayerOnTopAndTheLeaderJustBelowAndMovesMarkersEachStep) {
    Derby({modetest::RoundConfig("1", RoundType::Elimination, 3, 5, 1000, {modetest::MoveLimit(5)}, 3)}, 0, 5,
          4);
    auto track =
        Shown<GameplayProgressInfoRaceController>(GameplayProgressInfoPanelKind::Race, panel->RaceView());
    GameplayProgressInfoRaceView* view = panel->RaceView();
    const auto& markers = view->Markers();
    ASSERT_EQ(markers.size(), 5u);
    // The player 4th: the dots of 5th, 3rd, 2nd and 1st from the bottom up, the pin above them all.
    auto expectLayers = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& marker : markers) {
            const int standing = marker->Racer()->Standing;
            const int index = marker->transform().GetSiblingIndex();
            if (marker->Racer()->RacerType == RacerType::Player)
                EXPECT_EQ(index, 4);
            else
                EXPECT_EQ(index, standing == 5 ? 0 : 4 - standing) << "AI in " << standing;
        }
    };
    expectLayers("at show");
    // The last AI overtakes the leader: the two swap layers.
    GameplayRacerDataPtr leader = markers[0]->Racer();
    GameplayRacerDataPtr last = markers[3]->Racer();
    // The two markers are picked by their position in the list, so their standings are confirmed
    // before the swap.
    ASSERT_EQ(leader->Standing, 1);
    ASSERT_EQ(last->Standing, 5);
    last->SetStanding(1);
    // Between the two calls both racers are 1st; the layers are compared only when the swap is
    // complete.
    leader->SetStanding(5);
    expectLayers("after the overtaking");
    EXPECT_EQ(markers.back()->CurrentLook().sprite, "Image_Game_ProgressInfo_Racer_Red");
    player->SetStanding(3);
    EXPECT_EQ(markers.back()->CurrentLook().sprite, "Image_Game_ProgressInfo_Racer_Green");
    EXPECT_EQ(markers.back()->transform().GetSiblingIndex(), 4);

    // Half the race puts the marker in the middle of the track; past the finish it stays at the end.
    const float width = view->MarkerContainer()->rect().width;
    // With a width of zero the left end, the middle and the right end would coincide, and the
    // position checks below would prove nothing.
    ASSERT_GT(width, 0);
    auto x = [](const GameplayProgressInfoRacerView& marker) {
        return static_cast<engine::RectTransform&>(marker.transform()).anchoredPosition().x;
    };
    EXPECT_NEAR(x(*markers.back()), -width / 2, 0.01f);
    player->SetTotalDistanceTravelled(500);
    markers[0]->Racer()->SetTotalDistanceTravelled(1500);
    // Raised by hand, as no race simulation runs here. The player's 500 of 1000 is half the track,
    // which is x = 0 with the origin in the middle; 1500 of 1000 is held at the end, width / 2.
    race->RaiseRacerMovementsCalculatedEvent();
    EXPECT_NEAR(x(*markers.back()), 0, 0.01f);
    EXPECT_NEAR(x(*markers[0]), width / 2, 0.01f);

    // The next round's field replaces the markers in the same frame.
    track->Hide();
    Derby({modetest::RoundConfig("1", RoundType::Default, 3, 3, 1000, {modetest::MoveLimit(5)})}, 0, 3, 1);
    track = Shown<GameplayProgressInfoRaceController>(GameplayProgressInfoPanelKind::Race, view);
    // No step has run since the new showing, so the five old markers must have left the container
    // at once; otherwise it would hold eight.
    EXPECT_EQ(view->MarkerContainer()->childCount(), 3);
    EXPECT_EQ(view->Markers().back()->CurrentLook().sprite, "Image_Game_ProgressInfo_Racer_Gold");
}

TEST_F(ProgressPanels, ALonelyRacerOrARaceWithoutLengthStaysInPlace) {
    // Both the round's and the race's distance are zero, so the share of the track covered has no
    // defined value. Having travelled 50, the marker must still stand at the left end, -width / 2.
    Derby({modetest::RoundConfig("1", RoundType::Default, 3, 3, 0, {modetest::MoveLimit(5)})}, 0, 3, 1, 0);
    auto track =
        Shown<GameplayProgressInfoRaceController>(GameplayProgressInfoPanelKind::Race, panel->RaceView());
    GameplayProgressInfoRaceView* view = panel->RaceView();
    player->SetTotalDistanceTravelled(50);
    race->RaiseRacerMovementsCalculatedEvent();
    const float width = view->MarkerContainer()->rect().width;
    EXPECT_FLOAT_EQ(
        static_cast<engine::RectTransform&>(view->Markers().back()->transform()).anchoredPosition().x,
        -width / 2);
}

}  // namespace
}  // namespace progresspanelstest
