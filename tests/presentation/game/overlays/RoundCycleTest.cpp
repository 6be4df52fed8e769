// The game scene's round cycle on a scripted derby: the test plays the derby's model (rounds, races, board
// plays and their states) by hand on a stepped clock, and a recording context stands in for the game-mode
// manager, answering each checkered-flag call as the manager would (the next round built as the flag has
// opened, its race begun as it half closes, its round begun as it has closed).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZMono.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "game/mode/manager/NormalModeManager.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/boosters/GameplayBoosterBuffaloRushVFXUI.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/game/overlays/GameplayResultOverlayController.h"
#include "presentation/game/overlays/GameplaySmallOverlays.h"
#include "presentation/game/scene/GameController.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "presentation/game/scene/GameSceneTemplates.h"
#include "presentation/game/scene/GameplayView.h"
#include "services/assets/MainKey.h"
#include "support/game/mode/GameplayModeTestSupport.h"
#include "support/game/mode/ModeTestSupport.h"

namespace roundcycletest {
namespace {

constexpr float kDelta = 0.015625f;

// Records the derby calls of the game scene's screens and answers them through the test's script.
class RecordingContext final : public IGameSceneContext {
public:
    std::vector<std::string> calls;
    std::vector<std::string> sounds;
    framework::IEventBusService* bus = nullptr;
    std::function<void()> onOpened, onClosedMiddle, onClosed;
    bool allowBooster = false;
    int boosterActivations = 0;
    framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&> sceneChangeStarted;

    void OnCheckeredFlagOpened() override {
        calls.push_back("opened");
        if (onOpened)
            onOpened();
    }
    void OnCheckeredFlagClosedMiddle() override {
        calls.push_back("closed-middle");
        if (onClosedMiddle)
            onClosedMiddle();
    }
    void OnCheckeredFlagClosed() override {
        calls.push_back("closed");
        if (onClosed)
            onClosed();
    }
    bool AllowActivateBooster() override { return allowBooster; }
    void ActivateBooster() override { ++boosterActivations; }
    void SendFirstTimeUserEvent(const std::string&) override {}
    framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>*
    PresentationStateChangeStartedEvent() override {
        return &sceneChangeStarted;
    }

    NormalModeManager* NormalMode() override { return nullptr; }
    framework::IEventBusService* EventBus() override { return bus; }
    void PlaySound(const std::string& clip) override { sounds.push_back(clip); }
    void StopSound(const std::string&) override {}
    void ResetAudioGroup(const std::string&) override {}
    void PlayHaptic(app::HapticPreset) override {}
    bool IsTutorialActive() override { return false; }
    bool IsTutorialPartCurrent() override { return false; }
    bool IsCoreTutorialComplete() override { return true; }
    void InvokeTutorialPartAction(std::shared_ptr<TutorialActionData>) override {}
    void InvokeTutorialStepAction(std::shared_ptr<TutorialActionData>) override {}
    framework::ZEvent<float>* FastForwardRequestedEvent() override { return nullptr; }
    PopupManager* Popup() override { return nullptr; }
    int GetPreferenceInt(const std::string&, int value) override { return value; }
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<const HorseItemData> FindHorseItem(const std::string&) override { return nullptr; }
    std::shared_ptr<const BoosterItemData> FindBoosterItem(const std::string&) override { return nullptr; }
};

std::string Text(const framework::BorderedTextUIComponent* text) {
    return text ? text->Text() : std::string("<none>");
}

// A rectangle in world space as drawn, scale included.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};
Box WorldBox(const engine::Transform& t) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&t);
    if (!rt)
        return {};
    engine::Vec3 c[4];
    rt->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}
// The letters of a centred one-line text: its drawn width, not its box's.
Box LettersBox(const framework::BorderedTextUIComponent& text) {
    const engine::Text* face = text.TextFace();
    Box box = WorldBox(face->transform());
    const float scale =
        (box.x1 - box.x0) / dynamic_cast<const engine::RectTransform&>(face->transform()).rect().width;
    const float half = face->preferredWidth() * scale / 2;
    const float middle = (box.x0 + box.x1) / 2;
    return {middle - half, box.y0, middle + half, box.y1};
}

// One round of the scripted derby: its configuration, its racers (the computer racers, then the player).
struct RoundScript {
    std::shared_ptr<RoundConfigData> config;
    std::vector<RewardDataPtr> rewards;
};

class RoundCycle : public testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        bus.Build();
        context.bus = &bus;
        GameSceneTemplates::Register();
    }
    void TearDown() override {
        if (root)
            root->DeInit();
        root.reset();
        scope.reset();
        engine::Application::ResetWorld();
    }

    // A racer field of `count` in the layout of that many racers; the player last, in standing
    // `playerStanding`.
    std::vector<GameplayRacerDataPtr> Field(int count, int playerStanding) {
        std::vector<GameplayRacerDataPtr> racers;
        int standing = 1;
        for (int i = 0; i < count - 1; ++i) {
            if (standing == playerStanding)
                ++standing;
            auto ai = modetest::AIRacer("ai" + std::to_string(i), modetest::RaceHorse(80), count);
            ai->HorseData->Name = "Rival " + std::to_string(i + 1);
            ai->StartingBoxPosition = i + 1;
            ai->Standing = standing++;
            racers.push_back(ai);
        }
        auto player = modetest::PlayerRacer(modetest::RaceHorse(80), count);
        player->HorseData->Name = "Rocket";
        player->Standing = playerStanding;
        player->BoosterData = booster;
        racers.push_back(player);
        return racers;
    }

    GameplayMatchDataPtr Match(MatchState state) {
        return std::make_shared<GameplayMatchRecord>(nullptr, nullptr, state);
    }

    // The derby of these rounds, its first round current and waiting to begin.
    void Derby(std::vector<RoundScript> rounds, int racers = 5) {
        script = std::move(rounds);
        racerCount = racers;
        std::vector<RoundConfigDataPtr> configs;
        for (const auto& round : script)
            configs.push_back(round.config);
        derbyConfig = std::make_shared<NormalModeDerbyConfigData>(
            "derby", DerbyMode::Sprint, EnvironmentType::Day, std::vector<RacerStartConfigDataPtr>{}, 0,
            std::vector<HorseClass>{}, configs, "board");
        auto theme = std::make_shared<DerbyThemeConfigData>();
        theme->ThemeColorData.PrimaryTextColorCode = "#FFFFFF";
        theme->ThemeColorData.OverlayColorCode = "#201040";
        derbyConfig->InjectDerbyThemeConfigData(theme);
        derby = std::make_shared<NormalModeData>(
            std::make_shared<GameStateData>(GameState::Play), std::vector<GameplayRoundDataPtr>{MakeRound(0)},
            std::vector<GameplayNormalModeRaceDataPtr>{
                modetest::Race(Field(racers, racers), 1000, RaceState::None)},
            std::vector<std::shared_ptr<const RoundConfigData>>(configs.begin(), configs.end()), derbyConfig,
            std::vector<GameplayMatchDataPtr>{Match(MatchState::None)});
        // What the game-mode manager does at each flag call.
        context.onOpened = [this] {
            const int next = RoundIndex() + 1;
            if (next >= static_cast<int>(script.size()) || Player()->IsEliminated)
                return;
            auto match = Match(MatchState::None);
            derby->AddNewMatch(match);
            derby->UpdateCurrentMatch(match);
            auto race = modetest::Race(Field(racerCount, racerCount), 1000, RaceState::None);
            derby->AddNewRace(race);
            derby->UpdateCurrentRace(race);
            auto round = MakeRound(next);
            derby->AddNewRound(round);
            derby->UpdateCurrentRound(round);
        };
        context.onClosedMiddle = [this] {
            derby->CurrentRaceData()->StateData->ChangeState(RaceState::Begin);
        };
        context.onClosed = [this] { BeginRound(); };
    }

    GameplayRoundDataPtr MakeRound(int index) {
        auto round = modetest::RoundOf(script[index].config);
        round->RewardDataList = script[index].rewards;
        round->RemainingDurationToStart = 3;
        return round;
    }

    int RoundIndex() const {
        const auto& rounds = derby->RoundDataList();
        for (std::size_t i = 0; i < rounds.size(); ++i)
            if (rounds[i] == derby->CurrentRoundData())
                return static_cast<int>(i);
        return -1;
    }
    GameplayRacerDataPtr Player() const { return derby->CurrentRaceData()->PlayerRacerData; }
    GameplayRoundData& Round() const { return *derby->CurrentRoundData(); }

    // The game scene's root over the derby, past the line-up: the play screens and the progress panel up.
    void ShowGame() {
        auto found = engine::ObjectTemplates::Find(app::MainKey::Game, GameView::TemplateName);
        ASSERT_NE(found, nullptr);
        view = found->Instantiate()->GetComponent<GameView>();
        root = ViewFactory::Controller<GameController>(std::make_shared<GameModelData>(derby), view);
        root->Show();
        bus.Raise(RequestBeginGameplayEvent{});
        bus.Raise(RequestShowGameplayProgressInfoEvent{});
        Gameplay()->GameEndRequestedEvent.Add(
            [this](GameplayController*, const framework::ZEventArgs&) { gameEndRequests.push_back(now); });
        Gameplay()->ResultOverlay()->CheckeredFlagOpenAnimationCompletedEvent.Add(
            [this](GameplayResultOverlayController*, const framework::ZEventArgs&) {
                flagOpenedAt.push_back(now);
            });
    }

    GameplayController* Gameplay() const { return root->GameContainer()->Gameplay(); }
    GameplayResultOverlayView* Overlay() const { return Gameplay()->ResultOverlay()->View(); }
    GameplayRoundInfoOverlayView* RoundInfo() const { return Gameplay()->RoundInfoOverlay()->View(); }
    GameplayProgressInfoController* Progress() const { return Gameplay()->ProgressInfo(); }

    void Frame() {
        engine::Application::Step(1, kDelta);
        now += kDelta;
    }
    void RunFor(float seconds) {
        for (float t = 0; t + kDelta / 2 < seconds; t += kDelta)
            Frame();
    }
    template <class Pred>
    bool RunUntil(Pred pred, float limit) {
        for (float t = 0; t < limit; t += kDelta) {
            if (pred())
                return true;
            Frame();
        }
        return pred();
    }

    // The countdown as the round's processor runs it: Begin, then a tick each second down to 0, which
    // starts the round. Returns the countdown texts seen after each step.
    std::vector<std::string> BeginRound() {
        std::vector<std::string> seen;
        Round().RemainingDurationToStart = 3;
        Round().StateData->ChangeState(RoundState::Begin);
        return seen;
    }
    std::vector<std::string> CountDown() {
        std::vector<std::string> seen;
        seen.push_back(Text(RoundInfo()->Texts().roundBeginCountDownInfo));
        for (int i = 0; i < 3; ++i) {
            RunFor(1);
            Round().DecreaseRemainingDurationToStart(1);
            seen.push_back(Text(RoundInfo()->Texts().roundBeginCountDownInfo));
        }
        Round().StateData->ChangeState(RoundState::InProgress);
        derby->CurrentRaceData()->StateData->ChangeState(RaceState::InProgress);
        derby->CurrentMatchData()->ChangeState(MatchState::WaitingInput);
        return seen;
    }

    // Everyone in, in the given standing of the player; the round ends and the board play stops in the same
    // frame, as the round's finish does.
    void EndRound(int playerStanding) {
        auto race = derby->CurrentRaceData();
        int standing = 1;
        for (const auto& racer : race->RacerDataList) {
            if (racer == race->PlayerRacerData)
                continue;
            if (standing == playerStanding)
                ++standing;
            racer->SetStanding(standing++);
        }
        race->PlayerRacerData->SetStanding(playerStanding);
        for (const auto& racer : race->RacerDataList) {
            racer->SetTotalDistanceTravelled(1000);
            racer->SetTotalElapsedDuration(20.5f + static_cast<float>(racer->Standing));
            racer->SetDidFinish(true);
        }
        derby->CurrentMatchData()->ChangeState(MatchState::WaitingOpponent);
        race->StateData->ChangeState(RaceState::End);
        Round().EndRound();
        Round().StateData->ChangeState(RoundState::End);
        derby->CurrentMatchData()->ChangeState(MatchState::None);
    }

    RecordingContext context;
    std::unique_ptr<GameSceneContext::Scope> scope = std::make_unique<GameSceneContext::Scope>(context);
    framework::EventBusService bus;
    std::vector<RoundScript> script;
    int racerCount = 5;
    std::shared_ptr<NormalModeDerbyConfigData> derbyConfig;
    NormalModeDataPtr derby;
    RaceBoosterDataPtr booster =
        std::make_shared<RaceBoosterData>(BoosterType::TNT, 0, modetest::BoosterConfig(BoosterType::TNT, 10));
    GameView* view = nullptr;
    std::unique_ptr<GameController> root;
    double now = 0;
    std::vector<double> gameEndRequests;
    std::vector<double> flagOpenedAt;
};

std::vector<RoundScript> ThreeRounds() {
    return {{modetest::RoundConfig("1", RoundType::Default, 3, 5, 1000, {modetest::MoveLimit(10)}),
             {modetest::BoosterCharge(5), modetest::BoosterCharge(3), modetest::BoosterCharge(1),
              modetest::BoosterCharge(0)}},
            {modetest::RoundConfig("2", RoundType::Default, 3, 5, 1000, {modetest::MoveLimit(10)}), {}},
            {modetest::RoundConfig("3", RoundType::Sprint, 3, 5, 1000, {modetest::TimeLimit(60)}), {}}};
}

TEST_F(RoundCycle, AThreeRoundDerbyRunsEachFlagOnceInOrderAndAsksForTheResultsThreeSecondsAfterTheLast) {
    Derby(ThreeRounds());
    ShowGame();
    BeginRound();
    EXPECT_EQ(Text(RoundInfo()->Texts().roundBeginInfo), "ROUND 1\nSTARTING IN");
    CountDown();
    const int firstBuild = Progress()->InnerBuildCount();

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RunFor(2);
        // The move limit ran out: the gameplay screen shows the overlay a second time.
        Gameplay()->ResultOverlay()->Show();
        EndRound(round == 1 ? 4 : 2);
        EXPECT_EQ(Text(Overlay()->Views().roundEndInfo), "ROUND " + std::to_string(round) + " END");
        if (round == 3) {
            ASSERT_TRUE(RunUntil([&] { return !gameEndRequests.empty(); }, 10));
            RunFor(2);
            break;
        }
        // Row 4 of the first round pays a charge of 0: no mark, no "+0".
        if (round == 1) {
            const auto& row = Gameplay()->ResultOverlay()->Rows()[3]->View()->Views();
            EXPECT_FALSE(row.rewarded->activeSelf());
            EXPECT_EQ(Text(Gameplay()->ResultOverlay()->Rows()[0]->View()->Views().rewardInfo), "+5");
            EXPECT_TRUE(Gameplay()->ResultOverlay()->Rows()[0]->View()->Views().rewarded->activeSelf());
        }
        ASSERT_TRUE(RunUntil([&] { return Round().StateData->State == RoundState::Begin; }, 10));
        // The new round's inner panels were made as it became current and stay hidden until the flag closed.
        EXPECT_EQ(Progress()->InnerBuildCount(), firstBuild + round);
        EXPECT_TRUE(Progress()->Booster()->IsVisible());
        EXPECT_EQ(Text(RoundInfo()->Texts().roundBeginInfo),
                  round == 1 ? "ROUND 2\nSTARTING IN" : "FINAL ROUND\nSTARTING IN");
        const auto countdown = CountDown();
        EXPECT_EQ(countdown, (std::vector<std::string>{"3...", "2...", "1...", "0..."}));
        RunFor(0.1f);
        if (round == 2) {
            // A sprint round's title names the round, also as the derby's last.
            EXPECT_EQ(Text(RoundInfo()->Texts().sprintRoundInfo), "ROUND 3");
            EXPECT_TRUE(RoundInfo()->SprintRound().IsIn("Init"));
        }
    }

    EXPECT_EQ(context.calls, (std::vector<std::string>{"opened", "closed-middle", "closed", "opened",
                                                       "closed-middle", "closed", "opened"}));
    // The flag sounds as it opens and as it closes; the derby's success only at the last round's flag
    // (the earlier rounds' success is the round cycle's own).
    const auto played = [&](const char* clip) {
        return std::count(context.sounds.begin(), context.sounds.end(), clip);
    };
    EXPECT_EQ(played("Game_Round_Flag_SFXAudioData"), 5);
    EXPECT_EQ(played("Game_Round_End_Success_SFXAudioData"), 1);
    ASSERT_EQ(flagOpenedAt.size(), 3u);
    ASSERT_EQ(gameEndRequests.size(), 1u);
    EXPECT_NEAR(gameEndRequests[0] - flagOpenedAt[2], 3.0, 2 * kDelta);
}

TEST_F(RoundCycle, ThePanelsOfANewRoundStayHiddenFromTheRoundChangeToTheFlagsClose) {
    Derby(ThreeRounds());
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    EndRound(1);
    // The flag opens, the next round becomes current at once; the flag closes a second later.
    ASSERT_TRUE(RunUntil([&] { return context.calls.size() == 1; }, 5));
    RunFor(2 * kDelta);
    EXPECT_EQ(RoundIndex(), 1);
    EXPECT_FALSE(Progress()->Booster()->IsVisible());
    EXPECT_FALSE(Progress()->MoveLimit()->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return context.calls.size() == 3; }, 5));
    RunFor(2 * kDelta);
    EXPECT_TRUE(Progress()->Booster()->IsVisible());
    EXPECT_TRUE(Progress()->MoveLimit()->IsVisible());
    EXPECT_FALSE(Progress()->TimeLimit()->IsVisible());
}

TEST_F(RoundCycle, AnEliminatedPlayerReadsItsPlaceInRedAndTheFlagStaysOpen) {
    Derby({{modetest::RoundConfig("1", RoundType::Elimination, 3, 5, 1000, {}, 3), {}},
           {modetest::RoundConfig("2", RoundType::Default, 3, 5, 1000, {}), {}}});
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    Player()->SetIsEliminated(true);
    EndRound(4);
    EXPECT_EQ(Text(Overlay()->Views().roundEndPlacementInfo), "YOU FINISHED 4TH");
    ASSERT_NE(Overlay()->Views().roundEndPlacementInfo->TextFace(), nullptr);
    EXPECT_EQ(Overlay()->Views().roundEndPlacementInfo->TextFace()->color(),
              engine::Color::FromBytes(0xE5, 0x25, 0x33));
    // Standings 4 and 5 sit under the elimination line.
    EXPECT_EQ(Overlay()->EliminatedContainer()->childCount(), 2);
    RunFor(5);
    EXPECT_EQ(context.calls, (std::vector<std::string>{"opened"}));
    EXPECT_TRUE(Overlay()->IsCheckeredFlagSequenceRunning());
}

TEST_F(RoundCycle, TheGoToResultsButtonTakesThePlayerOnOnlyOnceItsHorseIsIn) {
    Derby({{modetest::RoundConfig("1", RoundType::Default, 3, 5, 1000, {}), {}}});
    ShowGame();
    BeginRound();
    EXPECT_EQ(Text(RoundInfo()->Texts().roundBeginInfo), "RACE \nSTARTING IN");
    CountDown();
    RunFor(0.1f);
    EXPECT_EQ(Text(RoundInfo()->Texts().defaultRoundInfo), "RACE START!");
    engine::Button* button = Overlay()->Views().goToResults;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Overlay()->Views().btnGoToResultContainer->activeSelf());
    // Moves spent, horse still running: the rewards are not handed out yet, so no results. The panel comes
    // in with the placing the player has now.
    Player()->SetStanding(2);
    derby->CurrentMatchData()->ChangeState(MatchState::WaitingOpponent);
    EXPECT_EQ(Text(Overlay()->Views().roundEndPlacementInfo), "YOU FINISHED 2ND");
    EXPECT_EQ(Text(Overlay()->Views().bannerReward), "Waiting For Race End...");
    EXPECT_FALSE(button->interactable());
    button->onClick.Invoke();
    EXPECT_TRUE(gameEndRequests.empty());
    Player()->SetDidFinish(true);
    EXPECT_TRUE(button->interactable());
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(gameEndRequests.size(), 1u);
}

// The progress panel's waiting label, read off its own objects: 0.8 s after the player is done while the
// others run; gone with the round's end, and not brought back over the next round by a late check of the
// round the player had left.
TEST_F(RoundCycle, TheWaitingLabelShowsWhileTheOthersRunAndNeverOverTheNextRound) {
    Derby(ThreeRounds());
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    const framework::BorderedTextUIComponent* label = Progress()->View()->Views().waitingForRoundEnd;
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->TextFace(), nullptr);
    const auto seen = [&] { return label->TextFace()->gameObject().activeInHierarchy(); };
    EXPECT_FALSE(seen());

    derby->CurrentMatchData()->ChangeState(MatchState::WaitingOpponent);
    RunFor(0.75f);
    EXPECT_FALSE(seen());
    RunFor(0.1f);
    EXPECT_TRUE(seen());
    EXPECT_EQ(Text(label), "Waiting For Round End...");
    EXPECT_TRUE(Progress()->View()->IsWaitingForRoundEndShown());

    EndRound(2);
    EXPECT_FALSE(seen());
    // The flag opens within the check's 0.8 s and the next round comes in behind it.
    ASSERT_TRUE(RunUntil([&] { return Round().StateData->State == RoundState::Begin; }, 5));
    EXPECT_EQ(RoundIndex(), 1);
    EXPECT_FALSE(seen());
    CountDown();
    RunFor(1);
    EXPECT_FALSE(seen());
}

// A praise earned by the round's last swipe is gone before the next round's countdown.
TEST_F(RoundCycle, APraiseAtTheRoundsEndIsGoneBeforeTheNextCountdown) {
    Derby(ThreeRounds());
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    GameplayBlastTitleAnimationView* praise = Gameplay()->View()->Views().blastTitle;
    praise->PlayTitleAnimation(12);
    EndRound(1);
    ASSERT_TRUE(praise->ShownTitle());
    ASSERT_TRUE(RunUntil([&] { return Round().StateData->State == RoundState::Begin; }, 5));
    EXPECT_FALSE(praise->ShownTitle());
}

// The booster panel's counter trails the charge: 0.82 s after a rise (the tile icons' flight), over 1 s;
// "ACTIVATE" once the fill ends at the count or above, and the button usable only while the board waits
// for input.
TEST_F(RoundCycle, TheBoosterPanelFillsAfterTheTileIconsArriveAndIsUsableOnlyWhileTheBoardWaits) {
    Derby(ThreeRounds());
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    GameplayProgressInfoBoosterView* panel = Progress()->View()->BoosterView();
    const auto counter = [&] { return Text(panel->Views().progress); };
    engine::Button* button = panel->Views().useBooster;
    ASSERT_EQ(counter(), "0/10");

    booster->IncreaseCurrentProgress(3);
    const double changedAt = now;
    ASSERT_TRUE(RunUntil([&] { return panel->IsFilling(); }, 3));
    EXPECT_NEAR(now - changedAt, 0.82, 2 * kDelta);
    EXPECT_EQ(counter(), "0/10");
    EXPECT_TRUE(panel->Animator()
                    ->GetCurrentAnimatorStateInfo(GameplayProgressInfoBoosterView::GlowLayerIndex)
                    .IsName("GlowInitAnimation"));
    // Half way through the second an eased fill shows three quarters of the rise.
    RunFor(0.5f);
    EXPECT_EQ(counter(), "2/10");
    ASSERT_TRUE(RunUntil([&] { return counter() == "3/10" && !panel->IsFilling(); }, 2));
    EXPECT_NEAR(now - changedAt, 1.82, 2 * kDelta);
    EXPECT_FALSE(button->interactable());

    // Charged past the count (a charge the rules hand over in one go): as ready as a full one.
    booster->UpdateCurrentProgress(12);
    const double fullAt = now;
    RunFor(0.81f);
    EXPECT_EQ(counter(), "3/10");
    EXPECT_FALSE(button->interactable());
    ASSERT_TRUE(RunUntil([&] { return counter() == "ACTIVATE"; }, 2));
    EXPECT_NEAR(now - fullAt, 1.82, 2 * kDelta);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(std::count(context.sounds.begin(), context.sounds.end(), "Game_BoosterReady_SfxAudioData"), 1);

    // Only while the board waits for input.
    derby->CurrentMatchData()->ChangeState(MatchState::SelectionVerified);
    EXPECT_FALSE(button->interactable());
    button->onClick.Invoke();
    EXPECT_EQ(context.boosterActivations, 0);
    derby->CurrentMatchData()->ChangeState(MatchState::WaitingInput);
    EXPECT_TRUE(button->interactable());
    context.allowBooster = true;
    button->onClick.Invoke();
    EXPECT_EQ(context.boosterActivations, 1);
    EXPECT_EQ(context.sounds.back(), "Game_BoosterUse_SfxAudioData");
}

TEST_F(RoundCycle, TheLastRoundsTitleFillsTheFlagsTitleBlockClearOfTheRowsAndTheSettingsButton) {
    Derby({{modetest::RoundConfig("1", RoundType::Default, 3, 5, 1000, {}), {}}});
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    EndRound(1);
    const GameplayView::Parts& screen = Gameplay()->View()->Views();
    GameplayRaceFinishedOverlayView* finished = screen.raceFinishedOverlay;
    ASSERT_TRUE(RunUntil([&] { return finished->Visible(); }, 5));
    ASSERT_FALSE(flagOpenedAt.empty());
    EXPECT_NEAR(now - flagOpenedAt[0], 1.0, 2 * kDelta);

    auto* title = finished->gameObject().GetComponentInChildren<framework::BorderedTextUIComponent>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "RACE FINISHED");
    const Box block = WorldBox(Overlay()->Views().topBg->transform());
    const Box settings = WorldBox(*screen.settingsButton->transform().Find("Face"));
    EXPECT_FALSE(block.Overlaps(settings));
    const Box logo = WorldBox(*Overlay()->Views().raceInfoContainer->transform().Find("Flag"));
    // Through the whole pop, the lettering stays in the block beside its flag logo, over no row.
    for (float t = 0; t < 0.6f; t += kDelta) {
        const Box letters = LettersBox(*title);
        EXPECT_TRUE(letters.Inside(block)) << t;
        EXPECT_FALSE(letters.Overlaps(logo)) << t;
        for (const auto& row : Gameplay()->ResultOverlay()->Rows())
            EXPECT_FALSE(letters.Overlaps(WorldBox(row->View()->transform()))) << t;
        Frame();
    }
    // The block's own race title is the flag logo alone, so the words are not written twice.
    const auto* raceBlock = Overlay()->Views().raceInfoContainer;
    EXPECT_TRUE(raceBlock->activeInHierarchy());
    EXPECT_EQ(raceBlock->GetComponentInChildren<framework::BorderedTextUIComponent>(), nullptr);
}

TEST_F(RoundCycle, TheRoundsEndDrawsOverTheBoardsEffectsAndTheSpectatorFrameUnderTheFlag) {
    Derby(ThreeRounds());
    ShowGame();
    const GameplayView::Parts& screen = Gameplay()->View()->Views();
    auto order = [](engine::Component* view) {
        auto* canvas = view->gameObject().GetComponentInParent<engine::Canvas>();
        return canvas ? canvas->sortingOrder() : -100000;
    };
    const int result = order(screen.resultOverlay);
    // Trails and booster blasts from the overlay order up, the buffalo run from its own base.
    EXPECT_GT(result, PresentationConfig::GAMEPLAY_OVERLAY_SORTING_ORDER + 100);
    EXPECT_GT(result, GameplayBoosterBuffaloRushVFXUI::BaseSortingOrder + 1000);
    EXPECT_LT(order(screen.sxtvOverlay), result);
    EXPECT_GT(order(screen.sxtvOverlay), PresentationConfig::GAMEPLAY_OVERLAY_SORTING_ORDER + 100);
    EXPECT_GT(order(screen.roundInfoOverlay), result);
    EXPECT_GT(order(screen.raceFinishedOverlay), result);
    EXPECT_GT(order(screen.settingsButton), result);
    EXPECT_LT(order(screen.progressInfo), PresentationConfig::GAMEPLAY_OVERLAY_SORTING_ORDER);
}

// The spectator frame comes as the player's horse finishes, while the standings slide in over its lower
// part and the progress panel's booster leaves its upper left corner: its "LIVE" tag shows in that corner
// once the booster has gone, and never where something else is drawn.
TEST_F(RoundCycle, TheSpectatorFramesLiveTagShowsWhereNothingElseIsDrawn) {
    engine::GameObject* rig = engine::GameObject::Create("GameSceneCameraController");
    auto* cameras = rig->AddComponent<GameSceneCameraController>();
    Derby(ThreeRounds());
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    const GameplayView::Parts& screen = Gameplay()->View()->Views();
    engine::Transform* tag = screen.sxtvOverlay->transform().Find("Content")->Find("LiveTag");
    ASSERT_NE(tag, nullptr);
    const auto drawn = [](engine::Component* root) {
        std::vector<std::pair<std::string, Box>> boxes;
        for (engine::Image* image : root->gameObject().GetComponentsInChildren<engine::Image>())
            if (image->isActiveAndEnabled() && image->color().a > 0)
                boxes.emplace_back(image->gameObject().name(), WorldBox(image->transform()));
        return boxes;
    };

    // The horse is in: the player waits, and the race goes on under the spectator camera.
    Player()->SetDidFinish(true);
    derby->CurrentMatchData()->ChangeState(MatchState::WaitingOpponent);
    cameras->SwitchBaseCamera(false);
    ASSERT_TRUE(screen.sxtvOverlay->gameObject().activeInHierarchy());
    bool seen = false;
    for (float t = 0; t < 2; t += kDelta) {
        Frame();
        if (!tag->gameObject().activeInHierarchy())
            continue;
        seen = true;
        const Box live = WorldBox(*tag);
        for (engine::Component* other : {static_cast<engine::Component*>(screen.progressInfo),
                                         static_cast<engine::Component*>(screen.resultOverlay),
                                         static_cast<engine::Component*>(screen.settingsButton)})
            for (const auto& [name, box] : drawn(other))
                EXPECT_FALSE(live.Overlaps(box)) << name << " at " << t;
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(Progress()->Booster()->IsVisible());
    EXPECT_TRUE(WorldBox(*tag).Inside(WorldBox(*screen.sxtvOverlay->transform().Find("Content"))));
}

TEST_F(RoundCycle, ASceneChangeDuringTheFlagStopsItWithoutAnotherStepOfTheDerby) {
    Derby(ThreeRounds());
    ShowGame();
    BeginRound();
    CountDown();
    RunFor(1);
    EndRound(1);
    RunFor(0.2f);
    ASSERT_TRUE(Overlay()->IsCheckeredFlagSequenceRunning());
    context.sceneChangeStarted.Raise(nullptr, framework::ZEventArgs{});
    RunFor(4);
    EXPECT_TRUE(context.calls.empty());
    EXPECT_TRUE(flagOpenedAt.empty());
    EXPECT_FALSE(Overlay()->Views().checkeredFlag->Animator()->enabled());
}

}  // namespace
}  // namespace roundcycletest
