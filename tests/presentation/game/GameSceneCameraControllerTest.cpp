// The game scene's race cameras: one controller per scene, and every switch announced.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "presentation/game/GameSceneCameraController.h"

namespace {

// Puts a controller and its two cameras through creation, switching, sizing and replacement,
// reading the results back from the cameras themselves. The tests build their controllers with
// MakeController() and then either step the engine or call the controller directly. The controller
// in use is reached through a static Instance(), so the world is reset before and after each test
// to keep one test's objects out of the next.
class GameSceneCameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::ResetWorld(); }
    void TearDown() override { engine::Application::ResetWorld(); }

    // Both cameras are made as children of the root before the controller is added, and are handed
    // over by SetCameras() afterwards. Calling this twice gives two roots with the same name,
    // which is how the tests get competing controllers.
    static GameSceneCameraController* MakeController() {
        engine::GameObject* root = engine::GameObject::Create("GameSceneCameraController");
        auto camera = [root](const char* name) {
            return engine::GameObject::Create(name, &root->transform())->AddComponent<engine::Camera>();
        };
        engine::Camera* player = camera("PlayerCamera");
        engine::Camera* spectator = camera("SpectatorCamera");
        auto* controller = root->AddComponent<GameSceneCameraController>();
        controller->SetCameras(nullptr, player, spectator);
        return controller;
    }
};

TEST_F(GameSceneCameraControllerTest, ASecondControllerGoesAndTheFirstStaysInUse) {
    GameSceneCameraController* first = MakeController();
    MakeController();
    // One frame of 0.02 s runs first, so the checks cover the state after an update and not just
    // after creation.
    engine::Application::Step(1, 0.02);
    EXPECT_EQ(GameSceneCameraController::Instance(), first);
    // On the logical portrait canvas the whole reference height shows.
    EXPECT_FLOAT_EQ(first->PlayerCamera()->orthographicSize(), 9.6f);
    EXPECT_FLOAT_EQ(first->SpectatorCamera()->orthographicSize(), 9.6f);
}

TEST_F(GameSceneCameraControllerTest, EverySwitchTurnsOneCameraOnAndIsAnnouncedEvenWithoutAChange) {
    GameSceneCameraController* controller = MakeController();
    std::vector<bool> announced;
    // The handler captures locals by reference. That holds here because switches are only made
    // while this test's variables are alive.
    controller->GameSceneBaseCameraUpdatedEvent.Add(
        [&](GameSceneCameraController* sender, const GameSceneBaseCameraUpdatedEventArgs& e) {
            EXPECT_EQ(sender, controller);
            announced.push_back(e.IsPlayerCameraActive);
        });
    // The second true is the case without a change: the cameras stay as they are, yet a third
    // entry must reach the list.
    for (bool player : {false, true, true}) {
        controller->SwitchBaseCamera(player);
        EXPECT_EQ(controller->IsPlayerCameraActive(), player);
        EXPECT_EQ(controller->PlayerCamera()->gameObject().activeSelf(), player);
        EXPECT_EQ(controller->SpectatorCamera()->gameObject().activeSelf(), !player);
    }
    EXPECT_EQ(announced, (std::vector<bool>{false, true, true}));
}

}  // namespace

namespace {

// Narrower screens than 9:16 widen the size so the reference width stays in view; others keep 9.6.
TEST_F(GameSceneCameraControllerTest, TheSizeFitsTheScreenNarrowerThanTheReference) {
    GameSceneCameraController* controller = MakeController();
    struct Case {
        float width, height, size;
    };
    // The reference ratio is 9/16 = 0.5625. At 1080x2400 the ratio is 0.45, so the size is 9.6 *
    // 0.5625 / 0.45 = 12. At 1080x1920 the ratio is exactly the reference, and the other screens
    // are wider, so they stay at 9.6.
    for (const Case& c : {Case{1080, 2400, 12.0f}, Case{1536, 2048, 9.6f}, Case{1080, 1920, 9.6f},
                          Case{2048, 2048, 9.6f}, Case{1920, 1080, 9.6f}}) {
        // One controller serves all the cases, so the size must return from 12 to 9.6 on the
        // second screen and not build on the previous fit.
        controller->FitToScreen(c.width, c.height);
        EXPECT_NEAR(controller->PlayerCamera()->orthographicSize(), c.size, 1e-4f)
            << c.width << "x" << c.height;
        EXPECT_NEAR(controller->SpectatorCamera()->orthographicSize(), c.size, 1e-4f);
        EXPECT_NEAR(controller->ScaledOrthographicSize(), c.size, 1e-4f);
    }
}

}  // namespace

namespace {

TEST_F(GameSceneCameraControllerTest, AControllerMadeWhileTheOldOneIsLeavingTakesOver) {
    GameSceneCameraController* old = MakeController();
    engine::GameObject::Destroy(&old->gameObject());
    GameSceneCameraController* fresh = MakeController();
    // Checked before any frame has run: the new controller has to be in use at once, although the
    // old one was only just told to go.
    EXPECT_EQ(GameSceneCameraController::Instance(), fresh);
    engine::Application::Step(1, 0.02);
    // Checked again after a frame, since the old controller's departure must not clear or take
    // back the instance.
    EXPECT_EQ(GameSceneCameraController::Instance(), fresh);
}

}  // namespace
