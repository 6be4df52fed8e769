// Scene switching under the curtain, on the real start-up with the baked asset groups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/StartupTestSupport.h"
#include "app/scenes/PresentationLayer.h"
#include "app/scenes/SceneInitializerContainer.h"
#include "app/shell/AppController.h"
#include "app/shell/LayerContainer.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/booster/BoosterItemData.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/popup/PopupManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/boosterselect/BoosterSelectionPopup.h"
#include "presentation/common/playlevel/PlayLevelPopup.h"
#include "presentation/game/results/GameEndController.h"
#include "presentation/game/results/GameEndPageView.h"
#include "presentation/game/scene/GameContainerController.h"
#include "presentation/game/scene/GameController.h"
#include "presentation/game/scene/GameplayController.h"
#include "services/ServiceContainer.h"
#include "services/assets/ResourceService.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/TransitionHint.h"
#include "services/scenes/TransitionUI.h"

namespace app_testing {
namespace {

using ::testing::ElementsAre;

// Follows a scene change through the events of the presentation layer and the scene controller,
// each of which adds a line to steps. The tests compare that list, so both the order of events and
// the asset groups held at the switch are checked at once. A test that looks at a later change
// first reaches a settled scene and then clears steps.
class SceneChange : public StartupWorld {
protected:
    void TearDown() override { StartupWorld::TearDown(); }

    // Starts the game; with coreComplete the saved core tutorial part is marked complete on the way.
    void StartGame(bool coreComplete) {
        // The listener goes in after Start() and before RunToReady(), or it would miss the steps
        // it waits for.
        Start();
        app::InitializerManager::Instance()->InitializerReadyEvent.Add(
            [this, coreComplete](app::InitializerManager*, const app::InitializerReadyEventArgs& e) {
                // Step 70 comes before the first scene is chosen, so the mark decides between the
                // lobby and the tutorial derby. Marked after the choice, it would have no effect
                // on this start.
                if (e.InitializerInfo.ProcessValue == 70 && coreComplete)
                    RepositoryContainer::Instance()
                        .Tutorial()
                        ->GetPartData(TutorialPartId::Core)
                        ->SetState(TutorialPartState::Complete);
                if (e.InitializerInfo.ProcessValue == 100)
                    readyAt = engine::Time::time();
            });
        // A failed assertion in a helper leaves just the helper; the test that called it goes on,
        // so it has to check for itself that it got where it needs to be.
        ASSERT_TRUE(RunToReady());
    }
    // Listening before the presentation layer does, so the switch is seen before it is acted on.
    void OnInitSceneBuilt() override {
        app::PresentationLayer* layer = Layer();
        layer->PresentationStateChangeStartedEvent.Add(
            [this](framework::IZLayer*, const framework::ZEventArgs&) { steps.push_back("started"); });
        layer->PresentationStateChangeCompletedEvent.Add(
            [this](app::PresentationLayer*, const app::PresentationStateChangeCompletedEventArgs& e) {
                steps.push_back("completed " + e.PreviousSceneName() + " > " + e.CurrentSceneName());
                completedAt = engine::Time::time();
            });
        app::SceneController::Instance()->SceneChangedEvent.Add(
            [this](app::SceneController*, const app::SceneChangedEventArgs& e) {
                if (e.CurrentSceneName == "01 - Init")
                    return;  // the init scene's own load
                // The groups are sampled at the moment of the switch. That is what shows whether
                // the old scene's group is still held while the new scene is being built.
                steps.push_back("active " + e.CurrentSceneName + " with groups " + LoadedScenes());
            });
    }
    static app::PresentationLayer* Layer() { return app::LayerContainer::Instance()->Presentation(); }
    static app::TransitionUI* Curtain() { return app::TransitionUI::Instance(); }
    static app::ResourceService* Resource() { return app::ServiceContainer::Instance()->Resource(); }
    static const std::string& Scene() { return app::SceneController::Instance()->CurrentScene(); }
    static std::string LoadedScenes() {
        std::string out;
        // Without an adapter no group can be loaded, so this reads the same as having none.
        if (!Resource()->Adapter())
            return "none";
        // The keys are tried in this fixed order and not in the order of loading, so going from
        // the game back to the lobby also reads "Lobby,Game".
        for (const char* key : {"Init", "Lobby", "Game"})
            if (Resource()->Adapter()->IsGroupLoaded(key))
                out += out.empty() ? key : std::string(",") + key;
        return out.empty() ? "none" : out;
    }
    static app::SceneInitializerContainer* Initializers() {
        return app::SceneInitializerContainer::Instance();
    }
    // The change is over and the curtain gone.
    bool RunToIdle(int maxFrames = 200) {
        // True at once when no change has begun. Callers therefore have to start a change, or wait
        // for one to begin, before they rely on this.
        return RunUntil(
            [] {
                return !Layer()->IsChanging() && !Curtain()->IsTransitionActive() &&
                       !Curtain()->CurtainAnimator()->IsPlaying() && !Curtain()->IsContentShown();
            },
            maxFrames);
    }

    bool ReachFirstScene() {
        // The first change begins one second after the last start-up step. Without the first wait
        // RunToIdle would find nothing going on and return while the init scene is still up.
        return RunUntil([] { return Layer()->IsChanging(); }) && RunToIdle();
    }

    std::vector<std::string> steps;
    double readyAt = -1, completedAt = -1;
};

TEST_F(SceneChange, AFreshStartOpensTheGameWithTheRacingCurtainOneSecondAfterTheLastStep) {
    StartGame(false);
    EXPECT_EQ(Layer()->FirstScene(), "03 - Game");
    // Nothing moves for a second.
    RunUntil([] { return Layer()->IsChanging(); });
    // The switch can be seen only on a frame, so it may come up to one frame after the full
    // second. If it had not come at all, this difference would be off as well.
    EXPECT_NEAR(engine::Time::time() - readyAt, 1.0, kFrame + 1e-6);
    EXPECT_TRUE(Curtain()->IsRacingShown());
    // The racing curtain has an appear animation of its own; changes asked for later use
    // "TransitionHintAppearAnim".
    EXPECT_EQ(Curtain()->CurtainAnimator()->CurrentState(), "TransitionAppearAnim");
    for (app::TransitionRacerUI* racer : Curtain()->Racers())
        EXPECT_EQ(racer->Animation(), "Run");

    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Scene(), "03 - Game");
    // The lobby was never opened on this path, so its group is not among those held at the switch.
    EXPECT_THAT(steps, ElementsAre("started", "active 03 - Game with groups Game",
                                   "completed 01 - Init > 03 - Game"));
    EXPECT_FALSE(Curtain()->IsContentShown());
    // The init screen is down, the game screen is up.
    EXPECT_FALSE(Initializers()->GetInitSceneInitializer()->IsInitialized());
    // Assertions here, because the next check goes through both pointers.
    ASSERT_TRUE(Initializers()->GetGameSceneInitializer()->IsInitialized());
    ASSERT_TRUE(Initializers()->GetGameSceneInitializer()->Controller());
    EXPECT_TRUE(Initializers()->GetGameSceneInitializer()->Controller()->View()->Visible());
    // The racers froze when the curtain went.
    for (app::TransitionRacerUI* racer : Curtain()->Racers())
        EXPECT_EQ(racer->timeScale, 0);
}

TEST_F(SceneChange, WithTheCoreTutorialCompleteTheLobbyOpensAndItsMusicStarts) {
    StartGame(true);
    EXPECT_EQ(Layer()->FirstScene(), "02 - Lobby");
    // Waits out the second before the change, as the idle check alone would pass too early.
    ASSERT_TRUE(RunUntil([] { return Layer()->IsChanging(); }));
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Scene(), "02 - Lobby");
    EXPECT_THAT(steps, ElementsAre("started", "active 02 - Lobby with groups Lobby",
                                   "completed 01 - Init > 02 - Lobby"));
    EXPECT_TRUE(Initializers()->GetLobbySceneInitializer()->IsInitialized());
    EXPECT_TRUE(app::ServiceContainer::Instance()->Audio()->IsAudioClipPlaying("Main_MusicAudioData"));
}

TEST_F(SceneChange, LobbyToGameTearsTheLobbyDownFirstAndReleasesItsGroupOnlyAfterTheGameIsBuilt) {
    StartGame(true);
    ASSERT_TRUE(ReachFirstScene());
    ASSERT_EQ(Scene(), "02 - Lobby");
    steps.clear();
    app::LobbySceneInitializer* lobby = Initializers()->GetLobbySceneInitializer();
    app::GameSceneInitializer* game = Initializers()->GetGameSceneInitializer();
    // A fixed seed makes the random choice of hint the same on each run.
    framework::ZExtensions::SeedRng(7);

    Layer()->ChangePresentationState("03 - Game", false);
    // Checked straight after the call, without a frame in between: the curtain starts to appear
    // within it.
    EXPECT_EQ(Curtain()->CurtainAnimator()->CurrentState(), "TransitionHintAppearAnim");
    EXPECT_TRUE(lobby->IsInitialized());  // until the screen is covered
    // The lobby is taken down once the curtain covers it, so this wait also marks the moment at
    // which the hint can be read.
    ASSERT_TRUE(RunUntil([&] { return !lobby->IsInitialized(); }));
    // Covered: the hint shown is one of the derby hints.
    const std::string hint = Curtain()->HintView()->CurrentLayerName();
    bool derbyHint = false;
    for (TransitionHintAnimationType t : Config::GameScenePossibleHintAnimationTypeList)
        derbyHint = derbyHint || hint == app::TransitionHintLayerName(t);
    EXPECT_TRUE(derbyHint) << hint;
    // The lobby is down and the game is not up yet: the two screens never stand side by side.
    EXPECT_FALSE(game->IsInitialized());

    ASSERT_TRUE(RunToIdle());
    // Both groups are held at the switch, and only "Game" is left once the curtain has gone.
    // Releasing the lobby's group earlier would show here as "Game" alone.
    EXPECT_THAT(steps, ElementsAre("started", "active 03 - Game with groups Lobby,Game",
                                   "completed 02 - Lobby > 03 - Game"));
    EXPECT_EQ(LoadedScenes(), "Game");
    EXPECT_TRUE(game->IsInitialized());
    EXPECT_FALSE(app::ServiceContainer::Instance()->Audio()->IsAudioClipPlaying("Main_MusicAudioData"));

    // And back: only the two lobby hints.
    steps.clear();
    Layer()->ChangePresentationState("02 - Lobby", false);
    // On the way back the game screen is the one taken down under the curtain, so the wait is on
    // that.
    ASSERT_TRUE(RunUntil([&] { return !game->IsInitialized(); }));
    const std::string back = Curtain()->HintView()->CurrentLayerName();
    EXPECT_TRUE(back == "Stamina" || back == "Rewards") << back;
    ASSERT_TRUE(RunToIdle());
    EXPECT_THAT(steps, ElementsAre("started", "active 02 - Lobby with groups Lobby,Game",
                                   "completed 03 - Game > 02 - Lobby"));
}

TEST_F(SceneChange, ASecondChangeAskedForDuringAChangeRunsOnceTheFirstHasCompleted) {
    StartGame(true);
    ASSERT_TRUE(ReachFirstScene());
    ASSERT_EQ(Scene(), "02 - Lobby");
    steps.clear();
    Layer()->ChangePresentationState("03 - Game", false);
    // Two frames in, the first change is still under way, so the second request has to wait its
    // turn instead of cutting in.
    Frames(2);
    Layer()->ChangePresentationState("02 - Lobby", false);
    // Six lines are two full changes of three each. Waiting for idle alone could stop in the gap
    // between them, and two changes need more than the usual 200 frames.
    ASSERT_TRUE(RunUntil([&] { return steps.size() >= 6; }, 300));
    ASSERT_TRUE(RunToIdle());
    EXPECT_THAT(steps,
                ElementsAre("started", "active 03 - Game with groups Lobby,Game",
                            "completed 02 - Lobby > 03 - Game", "started",
                            "active 02 - Lobby with groups Lobby,Game", "completed 03 - Game > 02 - Lobby"));
    EXPECT_TRUE(Initializers()->GetLobbySceneInitializer()->IsInitialized());
    EXPECT_FALSE(Initializers()->GetGameSceneInitializer()->IsInitialized());
}

TEST_F(SceneChange, TheDerbyManagerSwitchesScenesThroughThePresentationLayerAndHearsTheChangeComplete) {
    StartGame(false);
    ASSERT_TRUE(ReachFirstScene());
    ASSERT_EQ(Scene(), "03 - Game");
    DerbyManager* derby = AppManagerContainer::Instance()->Derby();
    ASSERT_TRUE(derby);
    ASSERT_FALSE(derby->DerbyConfigDataList().empty());
    // The start opened the game scene without InitiateDerby, so the test sets the current derby
    // itself before ending it.
    derby->CurrentDerbyConfigData = derby->DerbyConfigDataList().front();
    steps.clear();

    derby->EndCurrentDerby();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Scene(), "02 - Lobby");
    EXPECT_THAT(steps, ElementsAre("started", "active 02 - Lobby with groups Lobby,Game",
                                   "completed 03 - Game > 02 - Lobby"));
    EXPECT_TRUE(Initializers()->GetLobbySceneInitializer()->IsInitialized());
    // Leaving the game scene ends the derby on the manager's side.
    EXPECT_FALSE(derby->CurrentDerbyConfigData);

    // From the lobby the next derby opens the game scene.
    derby->CurrentDerbyConfigData = derby->DerbyConfigDataList().front();
    // Ending the derby cleared its config, hence the new assignment above; clearing steps leaves
    // just the way back to the game for the next comparison.
    steps.clear();
    derby->StartNextDerby();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Scene(), "03 - Game");
    EXPECT_THAT(steps, ElementsAre("started", "active 03 - Game with groups Lobby,Game",
                                   "completed 02 - Lobby > 03 - Game"));
}

TEST_F(SceneChange, TheNextDerbyRebuildsTheGameScreenBehindTheCurtainWithoutAChangeOfScene) {
    StartGame(false);
    ASSERT_TRUE(ReachFirstScene());
    ASSERT_EQ(Scene(), "03 - Game");
    steps.clear();
    app::GameSceneInitializer* game = Initializers()->GetGameSceneInitializer();
    // The screen built on start-up was build 1, so the first request leads to build 2 and the
    // second to build 3; the loop variable doubles as the expected count.
    for (int derby = 2; derby <= 3; ++derby) {
        ::GameView* before = game->Controller()->View();
        // As the derby manager asks once the next derby is set up.
        DerbyManager* derbies = AppManagerContainer::Instance()->Derby();
        // The event is raised directly, which leaves out the manager's own preparation and tests
        // just the response to the request.
        derbies->StartDerbyRequestedEvent.Raise(derbies, framework::ZEventArgs{});
        EXPECT_EQ(Curtain()->CurtainAnimator()->CurrentState(), "TransitionHintAppearAnim");
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(game->BuildCount(), derby);
        ASSERT_TRUE(game->Controller());
        EXPECT_NE(game->Controller()->View(), before);
        EXPECT_TRUE(game->Controller()->View()->Visible());
    }
    // No change was started, activated or completed, so both rebuilds happened inside the scene
    // that was already open.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Scene(), "03 - Game");
}

// Taps the middle of a shown button through the pointer and waits out the button's delayed click.
void TapThroughThePointer(engine::Component* button, const std::function<void(int)>& frames) {
    // These assertions end only this helper, not the test. They also catch a null button, which is
    // what a caller passes when its search found none.
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    // On screen through the camera that shows its canvas (none for an overlay).
    const engine::Canvas* canvas = button->gameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(
        dynamic_cast<engine::RectTransform&>(button->transform()), canvas->rootCanvas()->eventCamera());
    // The centre of the button's rectangle on screen: with x 100 and width 40 the tap lands at x
    // 120.
    const engine::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    engine::InputInjector::PointerDown(p);
    // A frame passes between press and release, so that the two are seen as separate events.
    frames(1);
    engine::InputInjector::PointerUp(p);
    // The click, then whatever it opens settles in.
    frames(20);
}

TEST_F(SceneChange, TheResultsNextRaceGoesThroughThePlayLevelAndBoosterPopupsToANewDerbyInTheSameScene) {
    StartGame(true);
    ASSERT_TRUE(ReachFirstScene());
    AppManagerContainer* managers = AppManagerContainer::Instance();
    DerbyManager* derbies = managers->Derby();
    const auto derby = derbies->DerbyConfigDataList().front();
    // Gives the active booster some items, as one of them is to be spent on the next race.
    managers->Booster()->ActiveBoosterItemData()->UpdateCount(3);
    derbies->InitiateDerby(derby);
    ASSERT_TRUE(RunToIdle());
    ASSERT_EQ(Scene(), "03 - Game");
    app::GameSceneInitializer* game = Initializers()->GetGameSceneInitializer();
    // Builds are compared with this count later, so it does not matter how many the way here has
    // taken.
    const int builds = game->BuildCount();
    ::GameController* before = game->Controller();
    ASSERT_TRUE(before && before->GameContainer());
    steps.clear();

    // As the round overlay asks once the last round is over: the results come up with their next race.
    GameplayController* gameplay = before->GameContainer()->Gameplay();
    ASSERT_TRUE(gameplay);
    framework::ZExtensions::Raise(gameplay->GameEndRequestedEvent, gameplay, framework::ZEventArgs{});
    Frames(40);
    GameEndController* results = before->GameContainer()->GameEnd();
    // Either the podium or the chart is shown as the results page; the button has to come from the
    // visible one, since a hidden button cannot be tapped.
    ASSERT_TRUE(results);
    GameEndPageController* page =
        results->Podium()->View()->gameObject().activeInHierarchy() ? results->Podium() : results->Chart();
    // Frames belongs to the fixture and the tap helper is a free function, so it is handed over as
    // a callable.
    auto frames = [this](int n) { Frames(n); };
    TapThroughThePointer(page->View()->Views().nextRace, frames);

    PopupManager* popups = managers->Popup();
    ASSERT_TRUE(popups->IsPopupOpen("PlayLevelPopup"));
    // The popup is looked up by name among the open ones and then cast. A popup of another type
    // under that name would give null and stop at the assertion below.
    PlayLevelPopup* level = nullptr;
    for (framework::IZPopup* popup : popups->PopupListOpened())
        if (popup->Name() == std::string("PlayLevelPopup"))
            level = dynamic_cast<PlayLevelPopup*>(popup);
    ASSERT_TRUE(level);
    presentation::KitButton* start = level->NonMultiplierNormalStartButton();
    // The popup has two start buttons and the one that is shown has to be tapped; the other serves
    // if the first is hidden.
    if (!start->gameObject().activeInHierarchy())
        start = level->MultiplierNormalStartButton();
    TapThroughThePointer(start, frames);

    BoosterSelectionPopup* selection = nullptr;
    for (framework::IZPopup* popup : popups->PopupListOpened())
        if (popup->Name() == std::string(BoosterSelectionPopup::PopupName))
            selection = dynamic_cast<BoosterSelectionPopup*>(popup);
    ASSERT_TRUE(selection);
    // Stays null if no card shows its play button, and the tap helper then fails on it. With
    // several shown, the last one is used.
    presentation::KitButton* play = nullptr;
    for (const auto& card : selection->BoosterItems())
        if (card->PlayButton()->gameObject().activeInHierarchy())
            play = card->PlayButton();
    // Read right before the tap, so the drop by one checked below can be put down to this tap and
    // not to an earlier step.
    const int held = managers->Booster()->ActiveBoosterItemData()->Count;
    TapThroughThePointer(play, frames);

    ASSERT_TRUE(RunToIdle());
    // A new derby's screens, built in place; the popups are gone and one booster item is spent.
    EXPECT_EQ(game->BuildCount(), builds + 1);
    ASSERT_TRUE(game->Controller());
    EXPECT_TRUE(game->Controller()->View()->Visible());
    EXPECT_FALSE(popups->IsPopupOpen("PlayLevelPopup"));
    EXPECT_FALSE(popups->IsPopupOpen(BoosterSelectionPopup::PopupName));
    // Exactly one item is gone: a click handled twice would spend two, and a race started without
    // the booster would spend none.
    EXPECT_EQ(managers->Booster()->ActiveBoosterItemData()->Count, held - 1);
    EXPECT_EQ(derbies->CurrentDerbyConfigData, derby);
    EXPECT_TRUE(steps.empty()) << "no change of scene";
    EXPECT_EQ(Scene(), "03 - Game");
}

TEST_F(SceneChange, DelayedCallsAskedForWhileCoveringAreDroppedAndThoseOfTheNewSceneRun) {
    StartGame(true);
    ASSERT_TRUE(ReachFirstScene());
    ASSERT_EQ(Scene(), "02 - Lobby");
    // covering counts a call asked for while the curtain comes down, building one asked for when
    // the change completes. Just the second may run.
    int covering = 0, building = 0;
    Layer()->ChangePresentationState("03 - Game", false);
    // With a delay of 0 this would run almost at once if it were kept, so the 0 at the end shows
    // that it was dropped and not merely late.
    framework::ZMono::Call([&] { ++covering; }, 0.0f);
    Layer()->PresentationStateChangeCompletedEvent.Add(
        [&](app::PresentationLayer*, const app::PresentationStateChangeCompletedEventArgs&) {
            framework::ZMono::Call([&] { ++building; }, 0.0f);
        });
    ASSERT_TRUE(RunToIdle());
    // The call made on completion may still be waiting when the curtain goes, so it gets a few
    // more frames.
    Frames(3);
    EXPECT_EQ(covering, 0);
    EXPECT_EQ(building, 1);
}

TEST_F(SceneChange, AResetFromTheLobbyShowsTheSplashAndCallsBackAtOnce) {
    StartGame(true);
    ASSERT_TRUE(ReachFirstScene());
    ASSERT_EQ(Scene(), "02 - Lobby");
    app::LobbySceneInitializer* lobby = Initializers()->GetLobbySceneInitializer();
    steps.clear();
    std::string groupsAtEnd;
    // The groups are noted inside the completion event, because by then the lobby's group has to
    // be gone as well.
    Layer()->PresentationStateChangeCompletedEvent.Add(
        [&](app::PresentationLayer*, const app::PresentationStateChangeCompletedEventArgs&) {
            groupsAtEnd = LoadedScenes();
        });
    // Other changes here pass false and cover the screen over several frames. With true the
    // covering is done before the call returns, so the checks below need no frame in between.
    Layer()->ChangePresentationState("99 - Reset", true);
    // Covered within the call: the lobby is down and the reset scene asked for.
    EXPECT_TRUE(Curtain()->IsSplashShown());
    EXPECT_FALSE(lobby->IsInitialized());
    EXPECT_EQ(Scene(), "99 - Reset");
    // One frame is enough for the change to complete, as no curtain animation has to be waited
    // for.
    Frames(1);
    EXPECT_EQ(groupsAtEnd, "none");
    EXPECT_EQ(steps.back(), "completed 02 - Lobby > 99 - Reset");
}

}  // namespace
}  // namespace app_testing

namespace app_testing {
namespace {

using AssetStart = StartupWorld;

TEST_F(AssetStart, AFailedDownloadHoldsTheStartBehindTheNoInternetPopupUntilARetryBringsTheGroupOn) {
    // The download is part of the start-up chain, so the failure has to be switched on before
    // Start().
    ASSERT_TRUE(engine::Simulation::Enable("download-fail"));
    Start();
    ASSERT_TRUE(RunUntil([this] { return NoInternetShown(); }));
    EXPECT_EQ(progress.back(), 40);  // the infrastructure step has not reported
    // More frames with no progress show that the chain is held, not just slow.
    Frames(40);
    EXPECT_EQ(progress.back(), 40);

    // The failure is switched off before the retry, or the same download would fail again.
    engine::Simulation::Reset();
    Retry();
    EXPECT_FALSE(NoInternetShown());
    ASSERT_TRUE(RunToReady());
    // The full list, each value once and in order, shows that the retry carried on from 40 and did
    // not run the earlier steps again.
    EXPECT_EQ(progress, AllProgress());
    EXPECT_TRUE(app::ServiceContainer::Instance()->Resource()->IsReady());
}

}  // namespace
}  // namespace app_testing
