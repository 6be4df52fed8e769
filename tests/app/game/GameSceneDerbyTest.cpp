// The first derby on a fresh start: the tutorial is under way when the game scene opens, the tutorial's
// derby is running, and the race help of the debug options acts on it; in the lobby the help does nothing.
#include <gtest/gtest.h>

#include "app/StartupTestSupport.h"
#include "app/debug/DebugOptionsPanel.h"
#include "app/scenes/PresentationLayer.h"
#include "app/scenes/SceneInitializerContainer.h"
#include "app/shell/LayerContainer.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/debug/DebugPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/GameplayRaceEnvironmentUI.h"
#include "presentation/game/race/GameplayRaceScreenController.h"
#include "presentation/game/race/GameplayRaceView.h"
#include "presentation/game/scene/GameContainerController.h"
#include "presentation/game/scene/GameplayController.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/TransitionUI.h"

namespace app_testing {
namespace {

class GameSceneDerby : public StartupWorld {
protected:
    void SetUp() override {
        StartupWorld::SetUp();
        engine::DebugPanel::Clear();
        app::DebugOptionsPanel::Start(false);
    }
    void TearDown() override {
        app::DebugOptionsPanel::Stop();
        StartupWorld::TearDown();
    }
    // Starts the game and waits until the first scene is up and the curtain gone.
    void StartAndOpenFirstScene(bool coreComplete) {
        Start();
        app::InitializerManager::Instance()->InitializerReadyEvent.Add(
            [coreComplete](app::InitializerManager*, const app::InitializerReadyEventArgs& e) {
                if (e.InitializerInfo.ProcessValue == 70 && coreComplete)
                    RepositoryContainer::Instance()
                        .Tutorial()
                        ->GetPartData(TutorialPartId::Core)
                        ->SetState(TutorialPartState::Complete);
            });
        ASSERT_TRUE(RunToReady());
        auto* layer = app::LayerContainer::Instance()->Presentation();
        ASSERT_TRUE(RunUntil([layer] { return layer->IsChanging(); }));
        ASSERT_TRUE(RunUntil([layer] {
            return !layer->IsChanging() && !app::TransitionUI::Instance()->IsTransitionActive();
        }));
    }
    static NormalModeManager* Derby() {
        GameManagerContainer* container = GameManagerContainer::Instance();
        return container ? container->NormalMode() : nullptr;
    }
    // The image of the game scene's background layer, through the game scene's root.
    static engine::Image* Backdrop() {
        app::GameSceneInitializer* game =
            app::SceneInitializerContainer::Instance()->GetGameSceneInitializer();
        GameController* root = game ? game->Controller() : nullptr;
        BackgroundContainerView* view = root && root->Background() ? root->Background()->View() : nullptr;
        return view ? view->Background() : nullptr;
    }
    // Starts the derby of that configuration from the lobby, as its card would, and waits until its game
    // scene is up.
    void EnterDerby(const std::string& id) {
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFirstScene(true));
        DerbyManager* derbies = ::AppManagerContainer::Instance()->Derby();
        for (const auto& config : derbies->DerbyConfigDataList())
            if (config && config->Id == id)
                derbies->InitiateDerby(config);
        auto* layer = app::LayerContainer::Instance()->Presentation();
        ASSERT_TRUE(RunUntil([layer] {
            return !layer->IsChanging() && app::SceneController::Instance()->CurrentScene() == "03 - Game" &&
                   !app::TransitionUI::Instance()->IsTransitionActive();
        }));
        ASSERT_TRUE(Derby());
        ASSERT_EQ(Derby()->NormalModeData()->GetDerbyConfigData()->Id, id);
    }
    static GameplayController* Gameplay() {
        app::GameSceneInitializer* game =
            app::SceneInitializerContainer::Instance()->GetGameSceneInitializer();
        GameController* root = game ? game->Controller() : nullptr;
        return root && root->GameContainer() ? root->GameContainer()->Gameplay() : nullptr;
    }
    // The sun (dawn) or the moon (night) runs along the bottom of the sky with the race camera, from the
    // start to the finish: it is seen above the track and never under a box of the progress panel.
    void ExpectTheDiscClearOfTheProgressPanel(const std::string& disc) {
        GameplayController* gameplay = Gameplay();
        ASSERT_TRUE(gameplay && gameplay->Race());
        // The race strip comes up once the line-up has gone.
        const auto environmentShown = [gameplay] {
            GameplayRaceView* race = gameplay->Race()->Race();
            return race && race->Environment() && race->Environment()->Root();
        };
        ASSERT_TRUE(RunUntil(environmentShown));
        GameplayRaceEnvironmentUI* environment = gameplay->Race()->Race()->Environment();
        engine::Transform* holder = environment->Root()->transform().Find(disc);
        ASSERT_TRUE(holder && !holder->children().empty());
        auto* picture = holder->children().front()->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(picture && picture->sprite());
        engine::Transform* tracks = environment->Root()->transform().Find("Tracks");
        ASSERT_TRUE(tracks && !tracks->children().empty());
        auto* track = tracks->children().front()->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(track);

        GameSceneCameraController* cameras = GameSceneCameraController::Instance();
        ASSERT_TRUE(cameras && cameras->PlayerCamera());
        const engine::Camera& camera = *cameras->PlayerCamera();
        auto onScreen = [&camera](const engine::SpriteRenderer& r) {
            engine::Vec3 c[4];
            r.GetWorldCorners(c);
            const engine::Vec3 a = camera.WorldToScreenPoint(c[0]);
            const engine::Vec3 b = camera.WorldToScreenPoint(c[2]);
            return engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                        std::max(a.y, b.y));
        };
        // Every box of the panel where its layout puts it, shown now or not.
        engine::Transform* band = gameplay->ProgressInfo()->View()->transform().Find("Band");
        ASSERT_TRUE(band);
        auto* canvas = band->gameObject().GetComponentInParent<engine::Canvas>();
        std::vector<std::pair<std::string, engine::Rect>> boxes;
        for (engine::Transform* child : band->children())
            if (auto* rt = dynamic_cast<engine::RectTransform*>(child))
                boxes.emplace_back(
                    rt->gameObject().name(),
                    engine::RectTransformUtility::ScreenRect(*rt, canvas ? canvas->eventCamera() : nullptr));
        ASSERT_GE(boxes.size(), 5u);

        const engine::Vec3 start = camera.transform().position();
        const float s = environment->Layout().RowX[2];
        const float length = environment->Layout().RaceLength;
        for (int step = 0; step <= 20; ++step) {
            const float t = static_cast<float>(step) / 20;
            cameras->UpdatePlayerCameraPosition({s + t * length, start.y, start.z});
            environment->MoveSunAndMoon(s + t * length);
            const engine::Rect drawn = onScreen(*picture);
            EXPECT_TRUE(drawn.Overlaps(camera.pixelRect())) << t;
            EXPECT_GT(drawn.yMax(), onScreen(*track).yMax()) << "above the track at " << t;
            for (const auto& [name, box] : boxes)
                EXPECT_FALSE(drawn.Overlaps(box)) << disc << " under " << name << " at " << t;
        }
        cameras->UpdatePlayerCameraPosition(start);
    }
    static GameplayRacerDataPtr Player() {
        return Derby()->NormalModeData()->CurrentRaceData()->GetFocusedRacerData(GameMode::Normal);
    }
};

TEST_F(GameSceneDerby, AFreshStartRunsTheTutorialDerbyWithTheTutorialUnderWay) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFirstScene(false));
    ASSERT_EQ(app::SceneController::Instance()->CurrentScene(), "03 - Game");
    // The core part started before the scene opened, and the derby start moved it on to its first step.
    EXPECT_TRUE(TutorialHelper::IsPartInProgress(TutorialPartId::Core));
    EXPECT_TRUE(TutorialHelper::IsStepInProgress(TutorialPartId::Core, 1));
    // The first step holds the race.
    EXPECT_FALSE(TutorialHelper::IsRaceActive());

    ASSERT_TRUE(Derby());
    ASSERT_TRUE(Derby()->IsAllModulesReady());
    // The tutorial's derby is made in play: no matchmaking.
    EXPECT_EQ(Derby()->CurrentGameState(), GameState::Play);

    // The race cameras are there; the race view, shown at once in this derby, films with the player's.
    GameSceneCameraController* cameras = GameSceneCameraController::Instance();
    ASSERT_TRUE(cameras);
    ASSERT_TRUE(cameras->PlayerCamera() && cameras->SpectatorCamera());
    EXPECT_TRUE(cameras->PlayerCamera()->gameObject().activeSelf());
    EXPECT_FALSE(cameras->SpectatorCamera()->gameObject().activeSelf());
}

TEST_F(GameSceneDerby, TheRaceHelpMovesThePlayersHorseAndFillsTheBoosterOnlyInARunningDerby) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFirstScene(false));
    ASSERT_TRUE(Derby() && Derby()->IsAllModulesReady());
    const std::size_t travels = Player()->BlastTravelDataList.size();
    engine::DebugPanel::Invoke("Gameplay", "Blast: 20");
    ASSERT_EQ(Player()->BlastTravelDataList.size(), travels + 1);
    EXPECT_GT(Player()->BlastTravelDataList.back()->TotalDistance, 0);

    GameplayBoosterModule& booster = Derby()->PlayerProcessorModule()->MatchModule()->BoosterModule();
    const auto* config = booster.PlayerBoosterData()->GetConfigData();
    ASSERT_TRUE(config && config->ActivationRequirementsConfig);
    engine::DebugPanel::Invoke("Gameplay", "Booster: Fill");
    EXPECT_GE(booster.PlayerBoosterData()->GetCurrentProgress(), config->ActivationRequirementsConfig->Count);
}

// The game scene's backdrop is the background layer, tinted with the base colour of the theme of the
// derby played (its picture stays under the colour): the tutorial's derby on a fresh start, and a Stake
// derby entered from the lobby.
TEST_F(GameSceneDerby, TheBackdropTakesTheBaseColourOfTheTutorialDerbysTheme) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFirstScene(false));
    ASSERT_TRUE(Derby());
    engine::Color theme;
    ASSERT_TRUE(engine::Color::TryParseHex(
        Derby()->NormalModeData()->GetDerbyConfigData()->DerbyThemeConfigData->ThemeColorData.BaseColorCode,
        theme));
    engine::Image* image = Backdrop();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isActiveAndEnabled());
    EXPECT_EQ(image->color(), theme);
    EXPECT_NE(image->color(), engine::Color::White());
    EXPECT_TRUE(image->sprite());
}

TEST_F(GameSceneDerby, TheBackdropOfAStakeDerbyIsTintedWithTheStakeThemesColour) {
    ASSERT_NO_FATAL_FAILURE(EnterDerby("derby_stake_01"));
    engine::Image* image = Backdrop();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isActiveAndEnabled());
    EXPECT_EQ(image->color(), engine::Color::FromBytes(0xF2, 0x9E, 0x6D));
    EXPECT_TRUE(image->sprite());
}

TEST_F(GameSceneDerby, TheDawnSunRisesOverTheTrackClearOfTheProgressPanel) {
    ASSERT_NO_FATAL_FAILURE(EnterDerby("derby_stake_01"));
    ExpectTheDiscClearOfTheProgressPanel("Sun");
}

TEST_F(GameSceneDerby, TheNightMoonRisesOverTheTrackClearOfTheProgressPanel) {
    ASSERT_NO_FATAL_FAILURE(EnterDerby("derby_furlong_01"));
    ExpectTheDiscClearOfTheProgressPanel("Moon");
}

TEST_F(GameSceneDerby, InTheLobbyTheRaceHelpDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFirstScene(true));
    ASSERT_EQ(app::SceneController::Instance()->CurrentScene(), "02 - Lobby");
    console.Clear();
    engine::DebugPanel::Invoke("Gameplay", "Blast: 20");
    engine::DebugPanel::Invoke("Gameplay", "Booster: Fill");
    EXPECT_FALSE(Derby());
    EXPECT_FALSE(console.Contains("Blast: 20"));
}

}  // namespace
}  // namespace app_testing
