// The camera fitted to the reference width on any screen, and the offsets views take from the edges
// and from the safe area.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "services/screen/CameraBehaviour.h"
#include "services/screen/CameraShakeFeedbackPlayer.h"
#include "services/screen/UIHelper.h"

namespace app_testing {
namespace {

using app::CameraBehaviour;
using app::UIHelper;

class CameraHelpers : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::ResetWorld(); }
    void TearDown() override {
        engine::Application::ResetWorld();
        engine::Screen::Reset();
    }
};

TEST_F(CameraHelpers, ScreensOfEveryShapeShowTheReferenceWidth) {
    struct Case {
        float w, h;
        float size, top, bottom, right, left;
    };
    const Case cases[] = {
        {1080, 1920, 9.6f, 0, 0, 0, 0},
        {1080, 2400, 12.0f, 240, -240, 0, 0},  // taller: more shows above and below
        {1440, 1920, 9.6f, 0, 0, 180, -180},   // wider: more shows at the sides
        {720, 1280, 9.6f, 0, 0, 0, 0},         // the reference shape at another size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const float size = CameraBehaviour::FitOrthographicSize(c.w, c.h);
        EXPECT_NEAR(size, c.size, 1e-4f);
        const UIHelper::View v{size, c.w, c.h, {0, 0, c.w, c.h}};
        EXPECT_NEAR(UIHelper::GetTopOffset(v), c.top, 1e-2f);
        EXPECT_NEAR(UIHelper::GetBottomOffset(v), c.bottom, 1e-2f);
        EXPECT_NEAR(UIHelper::GetRightOffset(v), c.right, 1e-2f);
        EXPECT_NEAR(UIHelper::GetLeftOffset(v), c.left, 1e-2f);
        // A safe area of the whole screen takes nothing off.
        EXPECT_NEAR(UIHelper::GetTopSafeOffset(v), c.top, 1e-2f);
        EXPECT_NEAR(UIHelper::GetBottomSafeOffset(v), c.bottom, 1e-2f);
        EXPECT_NEAR(UIHelper::GetRightSafeOffset(v), c.right, 1e-2f);
        EXPECT_NEAR(UIHelper::GetLeftSafeOffset(v), c.left, 1e-2f);
    }
}

TEST_F(CameraHelpers, TheSafeOffsetsTakeTheUnsafeStripsOff) {
    // A 1080 x 2400 phone with a 100-pixel notch at the top, 60 pixels of gesture bar at the bottom
    // and 30 pixels of rounded corners at each side.
    const UIHelper::View v{12.0f, 1080, 2400, {30, 60, 1020, 2240}};
    EXPECT_NEAR(UIHelper::GetTopSafeOffset(v), 240 - 100, 1e-2f);
    EXPECT_NEAR(UIHelper::GetBottomSafeOffset(v), -240 + 60, 1e-2f);
    EXPECT_NEAR(UIHelper::GetRightSafeOffset(v), 0 - 30, 1e-2f);
    EXPECT_NEAR(UIHelper::GetLeftSafeOffset(v), 0 + 30, 1e-2f);
}

TEST_F(CameraHelpers, TheCameraBehaviourFitsTheMainCameraAndStaysTheOneInstance) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* first = cameraObject->AddComponent<CameraBehaviour>();
    EXPECT_EQ(CameraBehaviour::Instance(), first);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f);
    EXPECT_NEAR(UIHelper::GetTopOffset(), 0, 1e-3f);

    camera->SetOrthographicSize(3);
    auto* second = engine::GameObject::Create("Other Camera");
    second->AddComponent<CameraBehaviour>();
    engine::Application::Step(1, 1.0 / 60);
    EXPECT_EQ(CameraBehaviour::Instance(), first);
    EXPECT_TRUE(engine::GameObject::Find("Other Camera") == nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3) << "the second one leaves the camera alone";

    // The safe-area camera: the unsafe strips become visible height, centred on the safe area.
    engine::Screen::SetSafeArea({0, 0, 1080, 1820});
    ASSERT_TRUE(first->AllowManipulateCameraForSafeArea());
    first->SetCameraScaleForSafeArea();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.1f);
    first->SetCameraPositionForSafeArea();
    EXPECT_FLOAT_EQ(cameraObject->transform().position().y, 0.5f);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().z, -10);
}

TEST_F(CameraHelpers, AShakeJoltsTheCameraByItsIntensityAndPutsItBack) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({1, 2, -10});
    auto* player = cameraObject->AddComponent<app::CameraShakeFeedbackPlayer>();
    auto* behaviour = cameraObject->AddComponent<CameraBehaviour>();
    behaviour->SetFeedbackPlayer(player);

    behaviour->CameraShake(2);
    EXPECT_FLOAT_EQ(player->Intensity(), 2);
    float furthest = 0;
    for (int i = 0; i < 10; ++i) {
        engine::Application::Step(1, 0.02);
        const auto p = cameraObject->transform().position();
        furthest = std::max({furthest, std::abs(p.x - 1), std::abs(p.y - 2)});
        EXPECT_LE(std::abs(p.x - 1), player->Amplitude * 2);
    }
    EXPECT_GT(furthest, 0);
    engine::Application::Step(20, 0.02);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(cameraObject->transform().position().x, 1);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().y, 2);
}

}  // namespace
}  // namespace app_testing
