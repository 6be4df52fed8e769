// The end of a derby on the game scene's real templates over a scripted derby: the test finishes racers
// by hand on a stepped clock and raises the derby's finishing events, and a recording context stands in
// for the application (gold and trophies, the way home, the play-level popup, the tutorial).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "managers/popup/PopupManager.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/results/GameEndController.h"
#include "presentation/game/results/GameEndRacerItemView.h"
#include "presentation/game/results/GameHUDContainerController.h"
#include "presentation/game/scene/GameController.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "presentation/game/scene/GameSceneTemplates.h"
#include "services/assets/MainKey.h"
#include "support/game/mode/GameplayModeTestSupport.h"
#include "support/game/mode/ModeTestSupport.h"
#include "support/managers/ManagerTestShared.h"

namespace resultstest {
namespace {

// Plays the end of a derby through the game's controllers and reads the result off their views.
// Derby() builds the data, ShowGame() instantiates the game template and shows its controller,
// Finish() brings a racer in and HandOver() opens the results; the tests keep Derby() before
// ShowGame() because the controller's model is made from the derby. ResultsContext is the state
// shared by both sides: the controllers ask it, and a test changes its fields or reads its logs
// between steps. Time passes only through Frame(), which moves the engine and the test's own clock
// together, and most times are counted from HandOver().
constexpr float kDelta = 0.015625f;
constexpr const char* kCoinSound = "Game_End_RewardCoin_Path_SFXAudioData";
constexpr const char* kWhinny = "Game_Horse_Whinny_SfxAudioData";

// Answers from public fields and logs what it is asked to do, in order. The defaults describe a
// player who has completed the core tutorial, with 1000 gold and 10 trophies; a test overrides
// what it needs before the step that reads it.
class ResultsContext final : public IGameSceneContext {
public:
    NormalModeDataPtr derby;
    framework::IEventBusService* bus = nullptr;
    PopupManager* popups = nullptr;
    // Handed out by address, so the context has to outlive the controllers that subscribe;
    // TearDown() destroys them before Restart() replaces the context.
    framework::ZEvent<> finishedListUpdated, allFinished;
    int gold = 1000;
    int trophies = 10;
    bool coreComplete = true;
    bool coreInProgress = false;
    bool tutorialActive = false;
    bool tutorialPartCurrent = false;
    bool storeFreeRewardWaiting = false;
    bool transition = false;
    std::vector<std::string> sounds;
    std::vector<app::HapticPreset> haptics;
    std::vector<std::string> calls;
    std::vector<std::string> firstTimeEvents;

    NormalModeDataPtr CurrentDerby() override { return derby; }
    int GoldBalance() override { return gold; }
    int TotalTrophyCount() override { return trophies; }
    std::shared_ptr<TrophyLevelData> CurrentTrophyLevel() override { return nullptr; }
    bool IsCoreTutorialInProgress() override { return coreInProgress; }
    bool IsStoreFreeRewardPartWaiting() override { return storeFreeRewardWaiting; }
    void SkipTutorialWaitStep() override { calls.push_back("skip-wait"); }
    TutorialManager* Tutorial() override { return nullptr; }
    bool IsTransitionActive() override { return transition; }
    void ReturnToLobby() override { calls.push_back("lobby"); }
    void ShowPlayLevelPopup(std::shared_ptr<const DerbyConfigData> config) override {
        // A null config is logged as "none" instead of being dereferenced.
        calls.push_back("play-level " + (config ? config->Id : std::string("none")));
    }
    framework::ZEvent<>* FinishedRacerListUpdatedEvent() override { return &finishedListUpdated; }
    framework::ZEvent<>* AllRacersFinishedEvent() override { return &allFinished; }
    void SendFirstTimeUserEvent(const std::string& name) override { firstTimeEvents.push_back(name); }
    void OnCheckeredFlagOpened() override {}
    void OnCheckeredFlagClosedMiddle() override {}
    void OnCheckeredFlagClosed() override {}

    NormalModeManager* NormalMode() override { return nullptr; }
    framework::IEventBusService* EventBus() override { return bus; }
    void PlaySound(const std::string& clip) override { sounds.push_back(clip); }
    void StopSound(const std::string&) override {}
    void ResetAudioGroup(const std::string&) override {}
    void PlayHaptic(app::HapticPreset preset) override { haptics.push_back(preset); }
    bool IsTutorialActive() override { return tutorialActive; }
    bool IsTutorialPartCurrent() override { return tutorialPartCurrent; }
    bool IsCoreTutorialComplete() override { return coreComplete; }
    // Logged by the number of the action's type, such as "part-action 12".
    void InvokeTutorialPartAction(std::shared_ptr<TutorialActionData> a) override {
        calls.push_back("part-action " + std::to_string(static_cast<int>(a->Type)));
    }
    void InvokeTutorialStepAction(std::shared_ptr<TutorialActionData> a) override {
        std::string entry = "step-action " + std::to_string(static_cast<int>(a->Type));
        // A button click also logs the button's name, giving "step-action 1
        // Btn_Tutorial_GameEnd_Home"; for other action types the cast gives null and the number
        // stands alone.
        if (auto* click = dynamic_cast<TutorialActionDataButtonClick*>(a.get()))
            entry += " " + click->ButtonName;
        calls.push_back(entry);
    }
    framework::ZEvent<float>* FastForwardRequestedEvent() override { return nullptr; }
    PopupManager* Popup() override { return popups; }
    // Gives the caller's own number back, as if no preference had been stored.
    int GetPreferenceInt(const std::string&, int value) override { return value; }
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<const HorseItemData> FindHorseItem(const std::string&) override { return nullptr; }
    std::shared_ptr<const BoosterItemData> FindBoosterItem(const std::string&) override { return nullptr; }

    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }
};

std::string Text(const framework::BorderedTextUIComponent* text) {
    return text ? text->Text() : std::string("<none>");
}

// Asks for the state in the hierarchy, so an active object under a hidden parent counts as hidden;
// null does too.
bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

class Results : public testing::Test {
protected:
    // Runs at the start of a test and again from Restart(). The world is reset before objects are
    // made in it, and the templates are registered here because ShowGame() looks one up.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        bus.Build();
        context->bus = &bus;
        context->popups = &popups;
        GameSceneTemplates::Register();
    }
    void TearDown() override {
        // The root is still null when a test calls Restart() before its first ShowGame().
        // Otherwise the controllers are shut down and destroyed while the context scope and the
        // world still exist.
        if (root)
            root->DeInit();
        root.reset();
        scope.reset();
        engine::Application::ResetWorld();
    }

    // A derby of one round: `racers` in its race (the computer racers, then the player), `lastRoundRacers`
    // in the configuration's last round, gold paid to the first `paid` standings.
    void Derby(int racers, int lastRoundRacers = 0, int paid = 7) {
        // Zero means the last round has as many racers as the race. Derby(3, 5) races three but
        // configures five, and the results page then has five rows.
        const int configured = lastRoundRacers > 0 ? lastRoundRacers : racers;
        auto config =
            modetest::RoundConfig("1", RoundType::Default, 3, configured, 1000, {modetest::MoveLimit(10)});
        derbyConfig = std::make_shared<NormalModeDerbyConfigData>(
            "derby_sprint_01", DerbyMode::Sprint, EnvironmentType::Day,
            std::vector<RacerStartConfigDataPtr>{}, 0, std::vector<HorseClass>{},
            std::vector<RoundConfigDataPtr>{config}, "board");
        // Trophies for the first three standings only: 10, 6 and 3.
        derbyConfig->InjectTrophyRewardConfig(
            std::make_shared<const TrophyRewardConfigMap>(TrophyRewardConfigMap{{1, 10}, {2, 6}, {3, 3}}));
        std::vector<GameplayRacerDataPtr> field;
        for (int i = 0; i < racers - 1; ++i) {
            auto ai = modetest::AIRacer("ai" + std::to_string(i), modetest::RaceHorse(80), racers);
            ai->HorseData->Name = "Rival " + std::to_string(i + 1);
            ai->StartingBoxPosition = i + 1;
            // Standings begin in list order with the player last. Finish() overwrites them for the
            // racer it brings in, so an unfinished racer can share a standing with a finished one
            // for a while.
            ai->SetStanding(i + 1);
            field.push_back(ai);
        }
        auto player = modetest::PlayerRacer(modetest::RaceHorse(80), racers);
        player->HorseData->Name = "Rocket";
        player->SetStanding(racers);
        field.push_back(player);
        auto round = modetest::RoundOf(config, RoundState::InProgress);
        // Gold by standing. `paid` may not exceed these seven entries; with 3 the fourth standing
        // has no reward at all, which is not the same as the 0 listed for the seventh.
        const int golds[7] = {300, 150, 75, 40, 20, 10, 0};
        for (int i = 0; i < paid; ++i)
            round->RewardDataList.push_back(modetest::Gold(golds[i]));
        derby = std::make_shared<NormalModeData>(
            std::make_shared<GameStateData>(GameState::Play), std::vector<GameplayRoundDataPtr>{round},
            std::vector<GameplayNormalModeRaceDataPtr>{modetest::Race(field, 1000, RaceState::InProgress)},
            std::vector<std::shared_ptr<const RoundConfigData>>{config}, derbyConfig,
            std::vector<GameplayMatchDataPtr>{
                std::make_shared<GameplayMatchRecord>(nullptr, nullptr, MatchState::None)});
        // The context and the game model share this one object, so what Finish() changes is
        // visible to both.
        context->derby = derby;
    }

    void ShowGame() {
        auto found = engine::ObjectTemplates::Find(app::MainKey::Game, GameView::TemplateName);
        ASSERT_NE(found, nullptr);
        view = found->Instantiate()->GetComponent<GameView>();
        // The model is made from the derby as it is now, so Derby() has to run first.
        root = ViewFactory::Controller<GameController>(std::make_shared<GameModelData>(derby), view);
        root->Show();
        root->GameContainer()->GoldCoinReachedTargetEvent.Add(
            [this](void*, const GoldCoinReachedTargetEventArgs& e) {
                // The arrival is stamped with the test's clock. An event raised inside an engine
                // step sees `now` before the frame is added, so a stamp can lie a frame (about
                // 0.016 s) early.
                coins.push_back({now, e.IsFirstCoin, e.IsLastCoin});
            });
    }
    // The result overlay asks for the results.
    void HandOver() {
        GameplayController* gameplay = root->GameContainer()->Gameplay();
        framework::ZExtensions::Raise(gameplay->GameEndRequestedEvent, gameplay, framework::ZEventArgs{});
        // The zero point for RunUntil() and for the times the tests compare.
        handedOverAt = now;
    }

    GameplayRacerDataPtr Racer(int index) const { return derby->CurrentRaceData()->RacerDataList.at(index); }
    GameplayRacerDataPtr Player() const { return derby->CurrentRaceData()->PlayerRacerData; }
    // The racer crosses the line in that standing after that long; the derby announces it.
    void Finish(const GameplayRacerDataPtr& racer, int standing, float seconds) {
        // The finish flag comes after standing, distance and time, so that whatever reacts to it
        // finds them complete. 1000 is the full distance of the race made by Derby().
        racer->SetStanding(standing);
        racer->SetTotalDistanceTravelled(1000);
        racer->SetTotalElapsedDuration(seconds);
        racer->SetDidFinish(true);
        context->finishedListUpdated.Raise();
    }

    GameEndController* Screen() const { return root->GameContainer()->GameEnd(); }
    // Picks the page by what the screen shows, so it is meaningful only after HandOver().
    GameEndPageController* Page() const {
        return Screen()->IsPodiumShown() ? Screen()->Podium() : Screen()->Chart();
    }
    // Standings count from 1 and the items from 0; at() throws for a standing without a row.
    const GameEndRacerItemView::Parts& Row(int standing) const {
        return Page()->RacerItems().at(static_cast<std::size_t>(standing - 1))->View()->Views();
    }
    const GameEndPageView::Parts& PageParts() const { return Page()->View()->Views(); }
    CountingHUDItemView<CurrencyHUDItemModel, CurrencyHUDItemModelData>* GoldItem() const {
        return root->HUDContainer()->HUD()->CurrencyItems().at(0)->View();
    }
    CountingHUDItemView<TrophyHUDItemModel, TrophyHUDItemModelData>* TrophyItem() const {
        return root->HUDContainer()->HUD()->TrophyItems().at(0)->View();
    }

    // A tap as the player makes it, on a button shown a frame: the press, then its delayed click.
    void Tap(framework::ZButton* button) {
        ASSERT_TRUE(button && button->Button());
        Frame();
        button->Button()->onClick.Invoke();
        RunFor(0.25);
    }
    // A new world within the test, with a fresh application around it.
    void Restart() {
        // The old controllers and scope go before their context is replaced, and the new scope is
        // in place before SetUp(). The bus, the popups and the clock carry on, so a test has to
        // call HandOver() again before it measures times.
        TearDown();
        context = std::make_unique<ResultsContext>();
        scope = std::make_unique<GameSceneContext::Scope>(*context);
        coins.clear();
        SetUp();
    }

    // A frame is 1/64 s, which binary floating point holds exactly, so `now` gathers no rounding
    // error over long runs.
    void Frame() {
        engine::Application::Step(1, kDelta);
        now += kDelta;
    }
    void RunFor(double seconds) {
        // The half frame makes the count round to the nearest frame: 0.25 s runs 16 frames, and
        // 2.1 s, or 134.4 frames, runs 134. Less than half a frame runs none.
        for (double t = 0; t + kDelta / 2 < seconds; t += kDelta)
            Frame();
    }
    // Counts from HandOver(), not from the start of the test. A moment already past gives a
    // negative length and runs nothing.
    void RunUntil(double at) { RunFor(at - (now - handedOverAt)); }

    // One arrival at the gold counter; `at` is on the test's clock, so handedOverAt has to be
    // subtracted.
    struct Coin {
        double at;
        bool first, last;
    };
    std::unique_ptr<ResultsContext> context = std::make_unique<ResultsContext>();
    // Declared after the context it is built on, and therefore destroyed before it.
    std::unique_ptr<GameSceneContext::Scope> scope = std::make_unique<GameSceneContext::Scope>(*context);
    framework::EventBusService bus;
    PopupManager popups;
    std::shared_ptr<NormalModeDerbyConfigData> derbyConfig;
    NormalModeDataPtr derby;
    GameView* view = nullptr;
    std::unique_ptr<GameController> root;
    std::vector<Coin> coins;
    double now = 0;
    double handedOverAt = 0;
};

TEST_F(Results, ThePodiumShowsForUpToThreeRacersOutsideTheFirstLaunchTutorialAndTheChartOtherwise) {
    struct Case {
        int racers;
        bool coreInProgress;
        bool podium;
    };
    // Two and three racers fit the podium, five and seven get the chart, and three during the core
    // tutorial get the chart as well.
    for (const Case& c : {Case{3, false, true}, Case{2, false, true}, Case{5, false, false},
                          Case{7, false, false}, Case{3, true, false}}) {
        SCOPED_TRACE(std::to_string(c.racers) + " racers, core in progress " +
                     std::to_string(c.coreInProgress));
        Restart();
        // Set after Restart(), which replaces the context and would lose it.
        context->coreInProgress = c.coreInProgress;
        Derby(c.racers);
        ShowGame();
        Finish(Player(), 1, 60);
        HandOver();
        EXPECT_EQ(Screen()->IsPodiumShown(), c.podium);
        // Both pages are checked, so showing the two together fails as well.
        EXPECT_EQ(Screen()->Podium()->View()->Visible(), c.podium);
        EXPECT_EQ(Screen()->Chart()->View()->Visible(), !c.podium);
        // The coins leave from the player's row of the page shown.
        engine::Transform* container = root->GameContainer()->View()->GameEnd()->PathAnimationItemContainer();
        // Stops at the frame in which the first coin appears, which is why exactly one child is
        // expected below. The limit of 3 s keeps the loop from running forever when no coin comes.
        while (container->childCount() == 0 && now - handedOverAt < 3)
            Frame();
        const auto source = Page()->GetPlayerRewardImagePosition();
        ASSERT_TRUE(source.has_value());
        ASSERT_EQ(container->childCount(), 1);
        // A flight begins 2.05 s after the handover and its first coin follows 0.02 s later, at
        // 2.07 s.
        EXPECT_NEAR(now - handedOverAt, 2.05 + 0.02, 0.04);
        const engine::Vec3 at = container->GetChild(0)->position();
        // Distance in the plane only, with 1.5 units allowed; depth is not compared.
        EXPECT_NEAR(std::hypot(at.x - source->x, at.y - source->y), 0, 1.5f);
    }
}

TEST_F(Results, FiveCoinsFlyToTheGoldWhoseNumberCountsUpAndShakesOnTheFirstAndTheTrophiesCountAt3Point9) {
    Derby(5);
    ShowGame();
    EXPECT_FALSE(root->IsHUDVisible());
    Finish(Player(), 2, 70);
    // The derby has paid the player by the time it asks for the results.
    context->gold = 1150;
    // Second place is worth 150 gold and 6 trophies: 1000 becomes 1150 and 10 becomes 16.
    context->trophies = 16;
    HandOver();
    EXPECT_TRUE(root->IsHUDVisible());
    // The context already holds the new balances, but the counters keep the old ones until their
    // moment in the sequence.
    EXPECT_EQ(GoldItem()->ValueText(), "1000");
    EXPECT_EQ(TrophyItem()->ValueText(), "10");
    RunUntil(2.0);
    EXPECT_EQ(context->Count(kCoinSound), 0);
    RunUntil(2.1);
    EXPECT_EQ(context->Count(kCoinSound), 1);
    RunUntil(3.5);
    ASSERT_EQ(coins.size(), 5u);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE("coin " + std::to_string(i));
        EXPECT_EQ(coins[i].first, i == 0);
        EXPECT_EQ(coins[i].last, i == 4);
        // A coin flies for one second and they leave 0.02 s apart, so the first lands at 3.07 s
        // and the fifth at 3.15 s. The window of 0.03 s is about two frames.
        EXPECT_NEAR(coins[i].at - handedOverAt, 2.05 + 1.0 + 0.02 * static_cast<double>(i + 1), 0.03);
    }
    // One light haptic for each of the five arrivals.
    EXPECT_EQ(std::count(context->haptics.begin(), context->haptics.end(), app::HapticPreset::LightImpact),
              5);
    EXPECT_EQ(root->GameContainer()->View()->GameEnd()->PathAnimationItemContainer()->childCount(), 0);
    // The first arrival counts the gold up over a second; the trophies wait for the trophy widget.
    EXPECT_NE(GoldItem()->ValueText(), "1000");
    // Just short of 3.9 s, where the trophies start to count.
    RunUntil(3.88);
    EXPECT_EQ(TrophyItem()->ValueText(), "10");
    // The first coin landed at 3.07 s and the count takes a second, so the gold is final at about
    // 4.07 s.
    RunUntil(4.2);
    EXPECT_EQ(GoldItem()->ValueText(), "1150");
    RunUntil(5.0);
    EXPECT_EQ(TrophyItem()->ValueText(), "16");
}

TEST_F(Results, TheFirstCoinShakesTheGoldEvenWhenTheBalanceDidNotChange) {
    Derby(3);
    ShowGame();
    Finish(Player(), 3, 70);
    HandOver();
    engine::GameObject& gold = GoldItem()->gameObject();
    engine::GameObject* shine = nullptr;
    // The `true` includes inactive objects; the shine starts hidden and would not be found without
    // it.
    for (auto* image : gold.GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name() == "Shine")
            shine = &image->gameObject();
    ASSERT_NE(shine, nullptr);
    EXPECT_FALSE(shine->activeSelf());
    while (coins.empty() && now - handedOverAt < 4)
        Frame();
    // Coins land 0.02 s apart and a frame is shorter than that, so the loop stops with a single
    // arrival recorded.
    ASSERT_EQ(coins.size(), 1u);
    Frame();
    // The shake shows the shine while it runs and hides it at its end.
    EXPECT_TRUE(shine->activeSelf());
    // About 1.4 s after the first arrival, by which time the shake is over.
    RunUntil(4.5);
    EXPECT_FALSE(shine->activeSelf());
    // The context's gold was left at 1000, so the shake cannot come from a changed number.
    EXPECT_EQ(GoldItem()->ValueText(), "1000");
}

TEST_F(Results, NoCoinsFlyWhenTheRoundPaysNothingForTheStandingOrNoRowShowsThePlayer) {
    // Fourth of five with gold for three standings only.
    Derby(5, 0, 3);
    ShowGame();
    Finish(Player(), 4, 70);
    HandOver();
    // Well past 3.15 s, when the last coin of a flight would have landed.
    RunUntil(4);
    EXPECT_TRUE(coins.empty());
    EXPECT_EQ(context->Count(kCoinSound), 0);
    EXPECT_EQ(Text(Row(4).rewardText), "0");
    // The row still writes "0" but hides the container around it, so the text alone does not tell
    // what is seen.
    EXPECT_FALSE(Shown(Row(4).rewardContainer));

    // Asked for the results before the player is in: no row shows it when the flight is due.
    Restart();
    Derby(5);
    ShowGame();
    HandOver();
    RunUntil(4);
    EXPECT_TRUE(coins.empty());
    EXPECT_EQ(context->Count(kCoinSound), 0);
}

TEST_F(Results, RowsFillLiveByStandingWithTheirGoldTimeAndTrophiesAndTheLastFinishShowsTheRaceFinishedText) {
    Derby(5);
    ShowGame();
    Finish(Player(), 1, 95.25f);
    HandOver();
    ASSERT_FALSE(Screen()->IsPodiumShown());
    ASSERT_EQ(Page()->RacerItems().size(), 5u);
    // The player's row, in green with its dark green border.
    EXPECT_EQ(Text(Row(1).playerName), "Rocket");
    EXPECT_EQ(Text(Row(1).rewardText), "300");
    // Minutes, seconds and hundredths: 95.25 s is 1 min 35 s and 25 hundredths.
    EXPECT_EQ(Text(Row(1).time), "01:35:25");
    EXPECT_EQ(Text(Row(1).rankText), "1st");
    EXPECT_TRUE(Shown(Row(1).finishedRacerContainer));
    EXPECT_FALSE(Shown(&Row(1).coming->gameObject()));
    EXPECT_TRUE(Shown(Row(1).rewardContainer));
    // The others are on their way; row 4 has the plain rank.
    EXPECT_TRUE(Shown(&Row(2).coming->gameObject()));
    EXPECT_FALSE(Shown(Row(2).finishedRacerContainer));
    EXPECT_EQ(Text(Row(4).rankText), "4th");
    EXPECT_TRUE(Shown(&Row(4).rankNormal->gameObject()));
    EXPECT_FALSE(Shown(&Row(4).rank->gameObject()));
    EXPECT_TRUE(Shown(&Row(3).rank->gameObject()));
    // The trophy labels are indexed from 0, so entry 0 belongs to the first standing.
    EXPECT_EQ(Text(PageParts().rewardTrophyCounts[0]), "+10");
    EXPECT_TRUE(Shown(PageParts().trophyRewardContents[0]));
    EXPECT_FALSE(Shown(PageParts().trophyRewardContents[1]));
    EXPECT_TRUE(PageParts().podiumRacerAnimations[0]->Visible());
    EXPECT_FALSE(PageParts().podiumRacerAnimations[1]->Visible());

    // A computer racer comes in second while the page shows.
    Finish(Racer(0), 2, 3723.5f);
    EXPECT_EQ(Text(Row(2).playerName), "Rival 1");
    // Whole hours are dropped: 3723.5 s is 62 min 3.5 s, and 62 minutes show as 02.
    EXPECT_EQ(Text(Row(2).time), "02:03:50");
    EXPECT_EQ(Text(Row(2).rewardText), "150");
    EXPECT_FALSE(Shown(&Row(2).coming->gameObject()));
    EXPECT_EQ(Text(PageParts().rewardTrophyCounts[1]), "+6");
    EXPECT_TRUE(PageParts().podiumRacerAnimations[1]->Visible());
    EXPECT_FALSE(Page()->View()->IsRaceFinishedShown());
    // Brings in computer racers 1 to 3 at standings 3 to 5. The text is checked before each
    // finish, so showing it at the third or fourth racer would fail.
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(Page()->View()->IsRaceFinishedShown());
        Finish(Racer(i), i + 2, 100 + static_cast<float>(i));
    }
    EXPECT_TRUE(Page()->View()->IsRaceFinishedShown());
    // Racer(3) carries the name "Rival 4", since the names count from 1.
    EXPECT_EQ(Text(Row(5).playerName), "Rival 4");
    // Only the places with trophies got a label.
    EXPECT_FALSE(
        Shown(PageParts().trophyRewardContents.size() > 3 ? PageParts().trophyRewardContents[3] : nullptr));
}

TEST_F(Results, AFirstRaceWithFewerRacersThanTheLastRoundLeavesTheExtraRowsOnTheirWay) {
    Derby(3, 5);
    ShowGame();
    Finish(Player(), 1, 50);
    HandOver();
    ASSERT_EQ(Page()->RacerItems().size(), 5u);
    EXPECT_EQ(Text(Row(1).playerName), "Rocket");
    // Standings 4 and 5 exist in the configured round but not in this race, so their items have no
    // racer data and must cope with null.
    for (int standing : {4, 5}) {
        EXPECT_EQ(Page()->RacerItems()[static_cast<std::size_t>(standing - 1)]->Model()->GameplayRacerData(),
                  nullptr);
        EXPECT_TRUE(Shown(&Row(standing).coming->gameObject()));
    }
    // Movement steps move the three sliders that have a racer.
    Racer(0)->SetTotalDistanceTravelled(500);
    // The event is raised by hand after the distance is set; 500 of 1000 puts the slider at 0.5.
    derby->CurrentRaceData()->RaiseRacerMovementsCalculatedEvent();
    EXPECT_FLOAT_EQ(Page()->RacerProgressInfos()[0]->View()->SliderValue(), 0.5f);
}

TEST_F(Results, TheNextRaceButtonComesOnlyAfterTheFirstLaunchTutorialAndAsksForThePlayLevelPopup) {
    context->coreComplete = false;
    context->coreInProgress = true;
    context->tutorialActive = true;
    context->tutorialPartCurrent = true;
    context->storeFreeRewardWaiting = true;
    Derby(7);
    ShowGame();
    Finish(Player(), 1, 60);
    HandOver();
    EXPECT_FALSE(Shown(&PageParts().nextRace->gameObject()));
    EXPECT_TRUE(Shown(&PageParts().home->gameObject()));
    // During the tutorial the home button's object carries this name, and the logged click action
    // reports the same one.
    EXPECT_EQ(PageParts().home->gameObject().name(), "Btn_Tutorial_GameEnd_Home");
    // The tutorial heard the results show, as a part and as a step action.
    EXPECT_NE(std::find(context->calls.begin(), context->calls.end(), "part-action 12"),
              context->calls.end());
    EXPECT_NE(std::find(context->calls.begin(), context->calls.end(), "step-action 12"),
              context->calls.end());
    // Cleared so that the exact lists below hold just what the tap causes.
    context->calls.clear();
    context->sounds.clear();
    Tap(PageParts().home);
    // The order counts: the waiting step is skipped and the click reported before the way home
    // starts.
    EXPECT_EQ(context->calls,
              (std::vector<std::string>{"skip-wait", "step-action 1 Btn_Tutorial_GameEnd_Home", "lobby"}));
    EXPECT_EQ(context->firstTimeEvents, std::vector<std::string>{"Results_Home_Return"});
    EXPECT_EQ(context->Count("CommonButton_SFXAudioData"), 1);

    // The fresh context has its default answers again, so this half runs outside the tutorial with
    // the same race and finish.
    Restart();
    Derby(7);
    ShowGame();
    Finish(Player(), 1, 60);
    HandOver();
    EXPECT_TRUE(Shown(&PageParts().nextRace->gameObject()));
    EXPECT_EQ(PageParts().home->gameObject().name(), "BtnHome");
    Tap(PageParts().nextRace);
    EXPECT_EQ(context->calls, std::vector<std::string>{"play-level derby_sprint_01"});
    Tap(PageParts().home);
    // The log was not cleared between the taps, so it holds both calls in order.
    EXPECT_EQ(context->calls, (std::vector<std::string>{"play-level derby_sprint_01", "lobby"}));
    EXPECT_TRUE(context->firstTimeEvents.empty());
}

TEST_F(Results, OnlyTheWinnerWhinniesAsItStandsAndNotWhileThePlayLevelPopupIsOpenOrTheCurtainIsUp) {
    Derby(3);
    ShowGame();
    Finish(Player(), 1, 60);
    Finish(Racer(0), 2, 61);
    Finish(Racer(1), 3, 62);
    // All three are in before the handover, so each place on the podium has a horse that could
    // whinny.
    HandOver();
    ASSERT_TRUE(Screen()->IsPodiumShown());
    const auto& places = PageParts().podiumRacerAnimations;
    ASSERT_EQ(places.size(), 3u);
    for (auto* place : places)
        ASSERT_TRUE(place->Visible());
    RunFor(40);
    // Kept as the baseline: in the stages below an unchanged total means silence, a larger one
    // means sound.
    const int whinnies = context->Count(kWhinny);
    // Six to twelve idles of a second and a stand of 1.4 s: three to five stands in 40 s.
    EXPECT_GE(whinnies, 2);
    // The limits lie one outside the expected three to five.
    EXPECT_LE(whinnies, 6);

    // The winner alone muted: nobody whinnies, so the other places never do.
    places[0]->Data()->IsCanPlayAudio = false;
    RunFor(40);
    EXPECT_EQ(context->Count(kWhinny), whinnies);
    places[0]->Data()->IsCanPlayAudio = true;

    auto* popupObject = engine::GameObject::Create("PlayLevelPopup");
    auto* popup = popupObject->AddComponent<managers_testing::StandInPopup>();
    popup->SetName("PlayLevelPopup");
    auto* other = engine::GameObject::Create("Other")->AddComponent<managers_testing::StandInPopup>();
    // Hiding a different popup must not lift the mute that the play-level popup set, so this one
    // is hidden while the other stays open.
    other->SetName("SettingsPopup");
    popups.ShowPopupEvent.Raise(&popups, PopupShowEventArgs{popup});
    popups.HidePopupEvent.Raise(&popups, PopupHideEventArgs{other});
    RunFor(40);
    EXPECT_EQ(context->Count(kWhinny), whinnies);
    popups.HidePopupEvent.Raise(&popups, PopupHideEventArgs{popup});
    // The mute changes its cause here: the popup is gone, and the transition field alone has to
    // keep the winner silent. It raises no event, so it has to be read when the sound is due.
    context->transition = true;
    RunFor(40);
    EXPECT_EQ(context->Count(kWhinny), whinnies);
    context->transition = false;
    RunFor(40);
    // With both causes gone the whinny returns, which shows the silence before was a mute and not
    // a stopped animation.
    EXPECT_GT(context->Count(kWhinny), whinnies);

    // Leaving mutes them for the way out.
    Tap(PageParts().home);
    for (auto* place : places)
        EXPECT_FALSE(place->Data()->IsCanPlayAudio);
}

TEST_F(Results, HidingTheHeadsUpDisplayHidesTheTrophyCounterWithTheGold) {
    Derby(3);
    ShowGame();
    Finish(Player(), 1, 60);
    HandOver();
    GameHUDController* hud = root->HUDContainer()->HUD();
    EXPECT_TRUE(hud->TrophyItems().at(0)->View()->Visible());
    // The handover made the display visible, so the hidden state below comes from this call.
    root->HUDContainer()->Hide();
    EXPECT_FALSE(hud->CurrencyItems().at(0)->View()->Visible());
    EXPECT_FALSE(hud->TrophyItems().at(0)->View()->Visible());
}

TEST_F(Results, TheIdleCountBeforeEachStandIsEveryWholeNumberBelowTheDraw) {
    EXPECT_EQ(GameEndPodiumRacerAnimation::IdleCount(6.0f), 6);
    EXPECT_EQ(GameEndPodiumRacerAnimation::IdleCount(6.01f), 7);
    // The count covers the whole numbers from 0 that lie below the draw. 11.5 takes in 0 to 11,
    // which is 12; a draw of exactly 12.0 does not count 12 itself and gives 12 as well.
    EXPECT_EQ(GameEndPodiumRacerAnimation::IdleCount(11.5f), 12);
    EXPECT_EQ(GameEndPodiumRacerAnimation::IdleCount(12.0f), 12);
}

}  // namespace
}  // namespace resultstest
