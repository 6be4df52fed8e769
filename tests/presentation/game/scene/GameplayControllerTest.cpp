// The gameplay screen over a real derby, on a stepped clock: the line-up alone until the game mode starts
// play, the computer racers arriving within 5.5 s, the play screens in their order and the racers'
// introduction 0.25 s after them; in the first-launch tutorial derby the play screens at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/config/ai/AIConfigData.h"
#include "engine/render/Camera.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/rounds/GameplayRoundModule.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "managers/popup/PopupManager.h"
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

class GameplayDriver : public GameSceneWorld {
protected:
    // Records, with the time, every play screen shown and the line-up hidden.
    void WatchScreens() {
        const GameplayView::Parts& parts = GameplayScreen()->Views();
        const std::vector<std::pair<std::string, engine::Component*>> screens{
            {"progress", parts.progressInfo},
            {"result", parts.resultOverlay},
            {"booster", parts.boosterOverlay},
            {"hand", parts.hand},
            {"roundinfo", parts.roundInfoOverlay},
            {"race", parts.race},
            {"match", parts.match}};
        auto watch = [this](const std::string& name, framework::ZViewEvent& e) {
            e.Add([this, name](engine::Component*, const framework::ZEventArgs&) {
                shown.push_back({name, now});
            });
        };
        watch("progress", parts.progressInfo->OnShowEvent());
        watch("result", parts.resultOverlay->OnShowEvent());
        watch("booster", parts.boosterOverlay->OnShowEvent());
        watch("hand", parts.hand->OnShowEvent());
        watch("roundinfo", parts.roundInfoOverlay->OnShowEvent());
        watch("race", parts.race->OnShowEvent());
        watch("match", parts.match->OnShowEvent());
        parts.matchmaking->OnHideEvent().Add([this](engine::Component*, const framework::ZEventArgs&) {
            shown.push_back({"lineup hidden", now});
        });
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& [name, at] : shown)
            names.push_back(name);
        return names;
    }
    double TimeOf(const std::string& name) const {
        for (const auto& [n, at] : shown)
            if (n == name)
                return at;
        return -1;
    }

    std::vector<std::pair<std::string, double>> shown;
};

// One frame of the stepped clock: the routine and the delayed calls resume in the first frame due.
constexpr double kFrames = 2.5 * 0.015625;

TEST_F(GameplayDriver, ANormalDerbyShowsTheLineUpAloneThenThePlayScreensAndIntroducesTheRacers) {
    DerbyOf(4);
    ASSERT_EQ(manager->NormalModeData()->CurrentRaceData()->RacerDataList.size(), 4u);
    double matchmakingAt = -1, beginAt = -1, introductionAt = -1;
    manager->NormalModeData()->StateData->NormalModeStateChangedEvent.Add(
        [&](GameStateData*, const GameStateChangedEventArgs& e) {
            if (e.State == GameState::Matchmaking)
                matchmakingAt = now;
        });
    env.bus.Register<RequestBeginGameplayEvent>([&](const RequestBeginGameplayEvent&) { beginAt = now; });
    env.bus.Register<RequestShowGameplayProgressInfoEvent>(
        [&](const RequestShowGameplayProgressInfoEvent&) { introductionAt = now; });
    ShowRoot();
    WatchScreens();
    // The root started matchmaking as it showed; only the line-up is up.
    EXPECT_EQ(matchmakingAt, 0);
    EXPECT_EQ(Game(), GameState::Matchmaking);
    const GameplayView::Parts& parts = GameplayScreen()->Views();
    EXPECT_TRUE(parts.matchmaking->Visible());
    EXPECT_FALSE(root->IsHUDVisible());
    EXPECT_TRUE(GameplayScreen()->IsSettingsButtonVisible());
    // The line-up plays its two sounds as it shows.
    EXPECT_EQ(context.sounds,
              (std::vector<std::string>{"play Game_MatchmakingRaceCall_SfxAudioData",
                                        "play Game_Race_MatchmakingCrowdEffect_SfxAudioData"}));

    // Cards in starting-box order; the player's ready from the start.
    const auto& cards = Gameplay()->Matchmaking()->RacerControllers();
    ASSERT_EQ(cards.size(), 4u);
    std::vector<double> arrivals(cards.size(), -1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Model()->GameplayRacerData()->StartingBoxPosition, static_cast<int>(i) + 1);
        if (cards[i]->Model()->IsActive())
            arrivals[i] = 0;
    }
    ASSERT_TRUE(RunUntil(
        [&] {
            for (std::size_t i = 0; i < cards.size(); ++i)
                if (arrivals[i] < 0 && cards[i]->Model()->IsActive())
                    arrivals[i] = now;
            // Nothing of the race shows while the line-up is up.
            if (beginAt < 0) {
                EXPECT_TRUE(shown.empty()) << "at " << now;
            }
            return introductionAt >= 0;
        },
        20));

    std::vector<double> computerArrivals;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i]->Model()->GameplayRacerData()->RacerType == RacerType::AI)
            computerArrivals.push_back(arrivals[i]);
    ASSERT_EQ(computerArrivals.size(), 3u);
    EXPECT_NEAR(computerArrivals[0], 5.5 / 3, kFrames);
    EXPECT_NEAR(computerArrivals[1], 2 * 5.5 / 3, 2 * kFrames);
    EXPECT_NEAR(computerArrivals[2], 5.5, 3 * kFrames);
    EXPECT_NEAR(beginAt, 7.5, 4 * kFrames);
    EXPECT_EQ(Game(), GameState::Play);

    // The line-up goes and the play screens come in their order as play begins, the progress panel with
    // the racers' introduction 0.25 s later.
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"lineup hidden", "result", "hand", "booster",
                                                      "roundinfo", "race", "match", "progress"}));
    EXPECT_EQ(TimeOf("lineup hidden"), beginAt);
    EXPECT_EQ(TimeOf("match"), beginAt);
    EXPECT_NEAR(introductionAt - beginAt, 0.25, kFrames);
    EXPECT_EQ(TimeOf("progress"), introductionAt);
    EXPECT_FALSE(parts.matchmaking->Visible());
    // Hiding the line-up lets the crowd go quiet; the race call is left to end by itself.
    EXPECT_EQ(context.sounds.back(), "stop Game_Race_MatchmakingCrowdEffect_SfxAudioData");
}

TEST_F(GameplayDriver, APlayerAloneStartsPlayTwoSecondsAfterMatchmaking) {
    DerbyOf(1);
    double beginAt = -1;
    env.bus.Register<RequestBeginGameplayEvent>([&](const RequestBeginGameplayEvent&) { beginAt = now; });
    ShowRoot();
    ASSERT_TRUE(RunUntil([&] { return beginAt >= 0; }, 10));
    EXPECT_NEAR(beginAt, 2.0, kFrames);
}

TEST_F(GameplayDriver, TheTutorialDerbyShowsThePlayScreensAtOnceWithoutMatchmakingOrSettingsButton) {
    DerbyOf(3, false);
    context.tutorialActive = true;
    context.tutorialPartCurrent = true;
    std::vector<GameState> states;
    manager->NormalModeData()->StateData->NormalModeStateChangedEvent.Add(
        [&](GameStateData*, const GameStateChangedEventArgs& e) { states.push_back(e.State); });
    ASSERT_NO_FATAL_FAILURE(ShowRoot());
    // Shown before watching: the order is read from the views' visibility and their draw list.
    const GameplayView::Parts& parts = GameplayScreen()->Views();
    for (engine::Component* screen : std::initializer_list<engine::Component*>{
             parts.progressInfo, parts.resultOverlay, parts.boosterOverlay, parts.hand,
             parts.roundInfoOverlay, parts.race, parts.match})
        EXPECT_TRUE(screen->gameObject().activeSelf()) << screen->gameObject().name();
    EXPECT_FALSE(parts.matchmaking->Visible());
    EXPECT_FALSE(GameplayScreen()->IsSettingsButtonVisible());
    EXPECT_EQ(context.tutorialOffers, (std::vector<std::string>{"part derby-start", "step derby-start"}));
    RunFor(3);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(Game(), GameState::Play);
    EXPECT_TRUE(context.sounds.empty());
}

TEST_F(GameplayDriver, TheTutorialDerbyShowsTheProgressPanelFirst) {
    DerbyOf(3, false);
    auto found = engine::ObjectTemplates::Find(app::MainKey::Game, GameView::TemplateName);
    view = found->Instantiate()->GetComponent<GameView>();
    root = ViewFactory::Controller<GameController>(std::make_shared<GameModelData>(manager->NormalModeData()),
                                                   view);
    WatchScreens();
    root->Show();
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"progress", "result", "booster", "hand", "roundinfo",
                                                      "race", "match"}));
}

TEST_F(GameplayDriver, AMatchingSwipePraisesItsBlastedTilesAndOthersChangeNothing) {
    DerbyOf(3);
    ShowRoot();
    GameplayBlastTitleAnimationView* title = GameplayScreen()->Views().blastTitle;
    const BoardTileData* tile =
        manager->NormalModeData()->CurrentMatchData()->BoardData->CurrentTileDataArray.At(0, 0);
    ASSERT_NE(tile, nullptr);
    auto group = [tile](int tiles) {
        MatchGroupData g(BlastType::Match, *tile, {}, {}, 0, false);
        g.BlastTileDataList.assign(static_cast<std::size_t>(tiles), BlastedTileData(*tile, 0));
        return g;
    };
    // Off the board: no result at all.
    env.bus.Raise(SwitchGameplayActionEvent{});
    SwitchMatchResultData denied;
    env.bus.Raise(SwitchGameplayActionEvent{denied});
    EXPECT_FALSE(title->ShownTitle());
    // The blasted tiles of every group count.
    SwitchMatchResultData matched;
    matched.MatchResult = MatchResult::DefaultMatch;
    matched.MatchGroupDataList = {group(3), group(4)};
    env.bus.Raise(SwitchGameplayActionEvent{matched});
    // The title comes when the board's swap has ended.
    EXPECT_FALSE(title->ShownTitle());
    RunFor(0.25f);
    EXPECT_EQ(title->ShownTitle(), BlastTitle::Masterful);
    EXPECT_EQ(context.sounds.back(), "play Game_BlastTitle_Masterful_SFXAudioData");
}

TEST_F(GameplayDriver, AFastForwardShowsTheSyncingOverlayForOneSecond) {
    DerbyOf(3);
    ShowRoot();
    GameplaySyncingOverlayView* syncing = GameplayScreen()->Views().syncingOverlay;
    context.fastForward.Raise(5.0f);
    EXPECT_TRUE(syncing->Visible());
    RunFor(0.95f);
    EXPECT_TRUE(syncing->Visible());
    RunFor(0.1f);
    EXPECT_FALSE(syncing->Visible());
}

TEST_F(GameplayDriver, TheSpectatorCameraBringsTheFrameAndEverySwitchBackToThePlayerTakesItAway) {
    engine::GameObject* cameras = engine::GameObject::Create("GameSceneCameraController");
    auto camera = [cameras](const char* name) {
        return engine::GameObject::Create(name, &cameras->transform())->AddComponent<engine::Camera>();
    };
    engine::Camera* player = camera("PlayerCamera");
    engine::Camera* spectator = camera("SpectatorCamera");
    auto* controller = cameras->AddComponent<GameSceneCameraController>();
    controller->SetCameras(nullptr, player, spectator);
    DerbyOf(3);
    ShowRoot();
    GameplaySXTVOverlayView* frame = GameplayScreen()->Views().sxtvOverlay;
    controller->SwitchBaseCamera(false);
    EXPECT_TRUE(frame->Visible());
    controller->SwitchBaseCamera(true);
    EXPECT_FALSE(frame->Visible());
    frame->Show();
    controller->SwitchBaseCamera(true);
    EXPECT_FALSE(frame->Visible());
}

TEST_F(GameplayDriver, TheSettingsButtonGivesFeedbackAndAsksForTheGameSettingsPopup) {
    PopupManager popups;
    popups.Build();
    context.popups = &popups;
    DerbyOf(3);
    ShowRoot();
    context.sounds.clear();
    GameplayScreen()->Views().settingsButton->Invoke();
    EXPECT_EQ(context.haptics, std::vector<app::HapticPreset>{app::HapticPreset::SoftImpact});
    EXPECT_EQ(context.sounds, std::vector<std::string>{"play CommonButton_SFXAudioData"});
    // The scene's pool holds the popup: it opens as a plain popup.
    EXPECT_TRUE(popups.IsPopupOpen(GameplayView::SettingsPopupName));
    popups.HideAll();
    root->DeInit();
    root.reset();
    context.popups = nullptr;
}

TEST_F(GameplayDriver, TheRootOffersTheTutorialOnlyThePartsThatAreOpen) {
    DerbyOf(3);
    context.tutorialActive = true;
    context.tutorialPartCurrent = false;
    ShowRoot();
    EXPECT_EQ(context.tutorialOffers, std::vector<std::string>{"part derby-start"});
    EXPECT_FALSE(root->IsHUDVisible());
    EXPECT_FALSE(root->SettingsContainer()->IsSettingsActive());
}

TEST_F(GameplayDriver, TheResultsRequestHandsTheScreenOverAndBringsTheHeadsUpDisplayIn) {
    DerbyOf(3);
    ShowRoot();
    context.sounds.clear();
    int requests = 0;
    root->GameContainer()->GameEndRequestedEvent.Add(
        [&](GameContainerController*, const framework::ZEventArgs&) { ++requests; });
    framework::ZExtensions::Raise(Gameplay()->GameEndRequestedEvent, Gameplay(), framework::ZEventArgs{});
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(GameplayScreen()->Visible());
    EXPECT_TRUE(root->IsHUDVisible());
    // The gameplay screen hides first (its line-up lets the crowd go), the results screen shows with its
    // fanfare, then the race's loops stop.
    EXPECT_EQ(context.sounds,
              (std::vector<std::string>{
                  "stop Game_Race_MatchmakingCrowdEffect_SfxAudioData",
                  "play Game_GameEndCongratulations_SfxAudioData", "stop Game_HorseSteps_SfxAudioData",
                  "stop Game_Race_Background_Noise_SfxAudioData", "reset EnvironmentSFX"}));
}

// Both limits run out just as the round ends; their show 2 s later finds the next round current behind
// the closing flag. The standings still read the round they were opened for, with its racers in its
// order, and the waiting label, gone with the round's end, stays away.
TEST_F(GameplayDriver, ALimitsLateShowKeepsTheRoundTheStandingsWereOpenedFor) {
    DerbyOf(3, true, 2);
    ShowRoot();
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::End; }, 120));
    const GameplayRoundDataPtr first = manager->NormalModeData()->CurrentRoundData();
    const std::vector<GameplayRacerDataPtr> firstRacers =
        manager->NormalModeData()->CurrentRaceData()->RacerDataList;
    const std::string placed = "YOU FINISHED " + std::to_string(Player()->Standing);
    const double limitsAt = now;
    manager->RoundModule()->MoveReachedZeroEvent.Raise(nullptr, MoveReachedZeroEventArgs{});
    manager->RoundModule()->TimeReachedZeroEvent.Raise(nullptr, TimeReachedZeroEventArgs{});
    ASSERT_TRUE(RunUntil([&] { return manager->NormalModeData()->CurrentRoundData() != first; }, 2));

    GameplayResultOverlayController* overlay = Gameplay()->ResultOverlay();
    const GameplayProgressInfoView::Parts& progress = Gameplay()->ProgressInfo()->View()->Views();
    RunFor(static_cast<float>(limitsAt + GameplayController::PlayLimitReachedDelay - now) + 0.1f);
    ASSERT_NE(Round(), RoundState::Begin) << "the flag has not closed yet";
    EXPECT_EQ(overlay->View()->Views().roundEndInfo->Text(), "ROUND 1 END");
    EXPECT_EQ(overlay->View()->Views().roundEndPlacementInfo->Text().rfind(placed, 0), 0u)
        << overlay->View()->Views().roundEndPlacementInfo->Text();
    for (std::size_t row = 0; row < overlay->Rows().size(); ++row) {
        const GameplayRacerDataPtr& racer = overlay->Rows()[row]->Model()->RacerData();
        EXPECT_NE(std::find(firstRacers.begin(), firstRacers.end(), racer), firstRacers.end()) << row;
        EXPECT_EQ(racer->Standing, static_cast<int>(row) + 1);
    }
    EXPECT_FALSE(progress.waitingForRoundEnd->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace gamescenetest
