/*
 * Checks an orthographic camera's conversions between screen pixels and world units, and how the
 * main camera and the list of cameras are chosen. The fixture empties the world around each test,
 * and Make adds a camera with a given place, size and viewport, the viewport being in fractions of
 * the screen.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override { Application::ResetWorld(); }
    Camera* Make(Vec3 at, float size, Rect viewport = {0, 0, 1, 1}) {
        GameObject* go = GameObject::Create("Camera");
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        c->SetRect(viewport);
        return c;
    }
};

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    struct Case {
        const char* name;
        Vec3 at;
        float size;
        Rect viewport;
        Vec2 screen;
        Vec2 world;
    };
    const float halfWidth = 5 * 1080.0f / 1920.0f;
    // The size is half the visible height. At size 5 on the full screen halfWidth is 2.8125, so
    // the left edge seen from x = 2 is -0.8125 and the bottom is -1 - 5 = -6. The upper half is
    // 1080 by 960 pixels, so size 4 gives a half width of 4.5 and a right edge at 14.5.
    const Case cases[] = {
        {"screen centre is the camera", {2, -1, -10}, 5, {0, 0, 1, 1}, {540, 960}, {2, -1}},
        {"bottom-left corner", {2, -1, -10}, 5, {0, 0, 1, 1}, {0, 0}, {2 - halfWidth, -6}},
        {"top edge", {0, 0, -10}, 9.6f, {0, 0, 1, 1}, {540, 1920}, {0, 9.6f}},
        // A camera on the upper half of the screen: its centre is there, and it is half as wide.
        {"viewport centre", {10, 0, -10}, 4, {0, 0.5f, 1, 0.5f}, {540, 1440}, {10, 0}},
        {"viewport corner",
         {10, 0, -10},
         4,
         {0, 0.5f, 1, 0.5f},
         {1080, 1920},
         {10 + 4 * 1080.0f / 960.0f, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::ResetWorld();
        Camera* cam = Make(c.at, c.size, c.viewport);
        Vec3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.at.z + 10, 1e-4) << "z is the distance in front of the camera";
        // Starts from the expected world point, not from `w`, so that opposite errors in the two
        // conversions can't cancel out.
        Vec3 s = cam->WorldToScreenPoint({c.world.x, c.world.y, 0});
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneAndCamerasSortByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = Make({0, 0, -10}, 5);
    Camera* b = Make({0, 0, -10}, 5);
    a->SetDepth(3);
    b->SetDepth(-1);
    EXPECT_EQ(Camera::main(), a) << "without a tag: the first camera";
    b->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
    // The tag stays on b, but an inactive camera counts neither as main nor in the list.
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
}

}  // namespace
}  // namespace engine
