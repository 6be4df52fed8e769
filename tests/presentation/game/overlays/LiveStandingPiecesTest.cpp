// The live standings' pieces on their own: a row's texts and marks for its racer and the round's state, and
// a marker's colour and drawing order for its racer's standing in the field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/overlays/GameplayLiveStandingItemController.h"
#include "presentation/game/overlays/LiveStandingProgressInfoRacerController.h"
#include "presentation/game/scene/GameSceneTemplates.h"
#include "services/assets/MainKey.h"
#include "support/game/mode/GameplayModeTestSupport.h"
#include "support/game/mode/ModeTestSupport.h"

namespace livestandingtest {
namespace {

// Builds a small derby by hand and shows single rows and markers over it, without the rest of the
// game scene. Field() comes first, because it makes the racers, race, round and derby that the
// models of Row() and Markers() are built from. The tests then change that shared data and call
// Refresh() on a row, or build a new field with new markers, and read the result off the views.
// The fixture holds the controllers, which have to be shut down before the world their views live
// in is reset.
class LiveStandingPieces : public testing::Test {
protected:
    // The templates are registered before any test body runs, because Row() and Markers()
    // instantiate their views by template name.
    void SetUp() override {
        engine::Application::ResetWorld();
        GameSceneTemplates::Register();
        parent = engine::GameObject::Create("Parent");
    }
    // DeInit() runs while the views still exist. The controllers themselves are only destroyed
    // later, with the fixture's vectors, when the world has already been reset.
    void TearDown() override {
        for (auto& row : rows)
            row->DeInit();
        for (auto& marker : markers)
            marker->DeInit();
        engine::Application::ResetWorld();
    }

    // A field of `count`: computer racers in standings 1.. skipping the player's, the player last in the
    // list.
    void Field(int count, int playerStanding, std::shared_ptr<RoundConfigData> config,
               std::vector<RewardDataPtr> rewards = {}) {
        // Clearing first lets one test build several fields in turn. With a count of 7 and the
        // player in standing 2, the computer racers get 1, 3, 4, 5, 6 and 7, so racers[5] is
        // seventh and racers[6] is the player.
        racers.clear();
        int standing = 1;
        for (int i = 0; i < count - 1; ++i) {
            // A single step is enough, as the counter only rises and meets the player's standing
            // at most once.
            if (standing == playerStanding)
                ++standing;
            auto ai = modetest::AIRacer("ai" + std::to_string(i), modetest::RaceHorse(80), count);
            ai->Standing = standing++;
            racers.push_back(ai);
        }
        auto player = modetest::PlayerRacer(modetest::RaceHorse(80), count);
        player->Standing = playerStanding;
        player->HorseData->Name = "Rocket";
        racers.push_back(player);
        race = modetest::Race(racers, 1000);
        round = modetest::RoundOf(config, RoundState::InProgress);
        // Rewards are listed by place, first place first: index 1 is what standing 2 is paid.
        round->RewardDataList = std::move(rewards);
        auto derbyConfig = std::make_shared<NormalModeDerbyConfigData>(
            "derby", DerbyMode::Sprint, EnvironmentType::Day, std::vector<RacerStartConfigDataPtr>{}, 0,
            std::vector<HorseClass>{}, std::vector<RoundConfigDataPtr>{config}, "board");
        // The derby is given the same round and race objects that the fixture keeps, so a test can
        // change the round's state through `round` and a row built on the derby sees it.
        derby = std::make_shared<NormalModeData>(
            std::make_shared<GameStateData>(GameState::Play), std::vector<GameplayRoundDataPtr>{round},
            std::vector<GameplayNormalModeRaceDataPtr>{race},
            std::vector<std::shared_ptr<const RoundConfigData>>{config}, derbyConfig,
            std::vector<GameplayMatchDataPtr>{std::make_shared<GameplayMatchRecord>(nullptr, nullptr)});
    }

    // Needs Field() to have run, since the model takes the current derby. The controller is kept
    // in `rows` for TearDown(), while the caller gets the view to read and refresh.
    GameplayLiveStandingItemView* Row(const GameplayRacerDataPtr& racer) {
        auto* view = ViewFactory::Instantiate<GameplayLiveStandingItemView>(
            GameplayLiveStandingItemView::TemplateName, app::MainKey::Game, &parent->transform());
        rows.push_back(ViewFactory::Controller<GameplayLiveStandingItemController>(
            std::make_shared<GameplayLiveStandingItemModelData>(racer, derby), view));
        rows.back()->Show();
        return view;
    }

    // Each field's markers under a container of their own.
    void Markers() {
        // A fresh container for each call keeps sibling indices counting from 0 within one field,
        // whatever earlier fields left under theirs.
        engine::GameObject* container = engine::GameObject::Create("Markers");
        for (const auto& racer : racers) {
            auto* view = ViewFactory::Instantiate<LiveStandingProgressInfoRacerView>(
                LiveStandingProgressInfoRacerView::TemplateName, app::MainKey::Game, &container->transform());
            markers.push_back(ViewFactory::Controller<LiveStandingProgressInfoRacerController>(
                std::make_shared<LiveStandingProgressInfoRacerModelData>(racer, race, round), view));
            markers.back()->Show();
        }
        // Ordering waits until the whole field has its markers, because a marker's place depends
        // on the others.
        std::vector<LiveStandingProgressInfoRacerView*> views;
        for (auto& marker : markers)
            views.push_back(marker->View());
        LiveStandingProgressInfoRacerView::OrderSiblings(views);
    }
    // Gives -1 for a racer without a marker, which no expected index equals, so a missing marker
    // fails the comparison.
    int SiblingOf(const GameplayRacerDataPtr& racer) const {
        for (const auto& marker : markers)
            if (marker->Model()->RacerData() == racer)
                return marker->View()->transform().GetSiblingIndex();
        return -1;
    }

    engine::GameObject* parent = nullptr;
    std::vector<GameplayRacerDataPtr> racers;
    GameplayNormalModeRaceDataPtr race;
    GameplayRoundDataPtr round;
    NormalModeDataPtr derby;
    std::vector<std::unique_ptr<GameplayLiveStandingItemController>> rows;
    std::vector<std::unique_ptr<LiveStandingProgressInfoRacerController>> markers;
};

TEST_F(LiveStandingPieces, ARowShowsItsRacerRunningThenFinishedThenItsRoundEndMarks) {
    // Seven rewards for seven racers: the player in standing 2 is due 20 and the last racer 0.
    // Three racers go through, which puts standing 7 below the elimination line.
    Field(7, 2, modetest::RoundConfig("1", RoundType::Elimination, 3, 7, 1000, {}, 3),
          {modetest::BoosterCharge(30), modetest::BoosterCharge(20), modetest::BoosterCharge(10),
           modetest::BoosterCharge(5), modetest::BoosterCharge(3), modetest::BoosterCharge(1),
           modetest::BoosterCharge(0)});
    const GameplayRacerDataPtr player = racers.back();
    const GameplayRacerDataPtr last = racers[5];  // standing 7
    ASSERT_EQ(last->Standing, 7);
    auto* playerRow = Row(player);
    auto* lastRow = Row(last);
    const auto& p = playerRow->Views();
    EXPECT_EQ(p.standingInfo->Text(), "2nd");
    EXPECT_EQ(p.nameInfo->Text(), "Rocket");
    EXPECT_TRUE(p.arrows->gameObject().activeSelf()) << "still running";
    EXPECT_FALSE(p.finished->activeSelf());

    // 83.45 s is 1 minute, 23 seconds and 45 hundredths, hence "01:23:45" below.
    player->SetTotalElapsedDuration(83.45f);
    player->SetDidFinish(true);
    playerRow->Refresh();
    EXPECT_TRUE(p.finished->activeSelf());
    EXPECT_EQ(p.timeInfo->Text(), "01:23:45");
    EXPECT_FALSE(p.arrows->gameObject().activeSelf());
    // Standing 7 of an elimination round with 3 through is in the zone while the round runs.
    lastRow->Refresh();
    EXPECT_TRUE(lastRow->Views().inEliminationZone->activeSelf());
    EXPECT_FALSE(lastRow->Views().eliminated->activeSelf());

    // Ending the round is what turns the last racer's mark from being in the zone to being
    // eliminated. Both rows are refreshed by hand before they are read.
    round->StateData->ChangeState(RoundState::End);
    playerRow->Refresh();
    lastRow->Refresh();
    EXPECT_TRUE(p.rewarded->activeSelf());
    EXPECT_EQ(p.rewardInfo->Text(), "+20");
    EXPECT_TRUE(p.finishedTopThree->activeSelf());
    EXPECT_FALSE(p.normalStandingInfoBg->gameObject().activeSelf()) << "the medal shows";
    EXPECT_TRUE(p.standingInfo->TextBorder()->gameObject().activeSelf());
    // The last place of a full field pays a charge of 0: neither the mark nor "+0".
    const auto& l = lastRow->Views();
    EXPECT_FALSE(l.rewarded->activeSelf());
    // Only "+0" is ruled out, which leaves open what text the hidden label holds.
    EXPECT_NE(l.rewardInfo->Text(), "+0");
    EXPECT_TRUE(l.eliminated->activeSelf());
    // Seventh place gets no medal, so the plain background behind the standing stays on, unlike in
    // the player's row.
    EXPECT_TRUE(l.normalStandingInfoBg->gameObject().activeSelf());
}

TEST_F(LiveStandingPieces, MarkersAreOrderedByStandingWithThePlayersOnTopAndColouredByTheEliminationLine) {
    struct Case {
        int count;
        RoundType type;
        int qualified;
        int aiStanding;  // the computer racer looked at
        bool red;
    };
    // With seven racers and three through, standing 4 is the first one in red and standing 3 the
    // last one that is not. In the three-racer field, standing 3 is not red even though only one
    // goes through, and a default round has no red marker at standing 5.
    for (const Case c :
         {Case{7, RoundType::Elimination, 3, 4, true}, Case{7, RoundType::Elimination, 3, 3, false},
          Case{3, RoundType::Elimination, 1, 3, false}, Case{5, RoundType::Default, 0, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.count) + " racers, standing " + std::to_string(c.aiStanding));
        // The previous case's markers are shut down before the vector is cleared, because clearing
        // it destroys their controllers.
        for (auto& marker : markers)
            marker->DeInit();
        markers.clear();
        // The player takes a standing that no case looks at: 1 in the three-racer field and 2 in
        // the others. The standing under test therefore always belongs to a computer racer.
        Field(c.count, c.count == 3 ? 1 : 2,
              modetest::RoundConfig("1", c.type, 3, c.count, 1000, {}, c.qualified));
        Markers();
        GameplayRacerDataPtr ai;
        for (const auto& racer : racers)
            if (racer->RacerType == RacerType::AI && racer->Standing == c.aiStanding)
                ai = racer;
        ASSERT_NE(ai, nullptr);
        engine::Image* circle = nullptr;
        for (const auto& marker : markers)
            if (marker->Model()->RacerData() == ai)
                circle = marker->View()->AIRacer();
        ASSERT_NE(circle, nullptr);
        // Comparing the match with the flag covers both outcomes: a case that is not red accepts
        // any colour but this one.
        EXPECT_EQ(circle->color() == engine::Color::FromBytes(0xF9, 0, 0), c.red);
        // The player's marker is drawn last; the leading computer racer above the other computer racers.
        EXPECT_EQ(SiblingOf(racers.back()), c.count - 1);
    }
    // Five racers: the leader's marker at 3 (clamped from 4), the fifth's at 0.
    for (auto& marker : markers)
        marker->DeInit();
    markers.clear();
    Field(5, 2, modetest::RoundConfig("1", RoundType::Default, 3, 5, 1000));
    Markers();
    // With the player in standing 2, the computer racers hold 1, 3, 4 and 5, so racers[0] is the
    // leader and racers[3] the fifth. Index 4 belongs to the player, which is why the leader stops
    // at 3.
    EXPECT_EQ(SiblingOf(racers[0]), 3);
    EXPECT_EQ(SiblingOf(racers[3]), 0);
    EXPECT_EQ(SiblingOf(racers.back()), 4);
}

}  // namespace
}  // namespace livestandingtest
