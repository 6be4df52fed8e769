/*
 * Builds small scenes of box and circle colliders and checks which of them point tests, flat
 * raycasts and depth rays report, and in what order. The colliders take their world shape from the
 * transform of their GameObject, and queries filter them by layer mask, enabled flag and active
 * object. Layer names come from a table shared through LayerMask, which the last test extends and
 * then restores.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"

namespace engine {
namespace {

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override { Application::ResetWorld(); }
    // The size is in local units, before the transform's scale. Callers get the collider and reach
    // its object through it. The layer must be a known name, because NameToLayer gives -1 for
    // others.
    BoxCollider2D* Box(const char* name, Vec3 at, Vec2 size, const char* layer = "Default") {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->SetLayer(LayerMask::NameToLayer(layer));
        auto* b = go->AddComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
};

TEST_F(Physics2DTest, PointTestsFollowPositionRotationScaleAndOffset) {
    BoxCollider2D* box = Box("Box", {1, 1, 0}, {2, 1});
    box->transform().SetLocalEulerAngles({0, 0, 90});  // now 1 wide and 2 tall
    // Scale acts along the box's own axes before the turn: local height 1 * 2 = 2 becomes world
    // width, so the box covers 0 to 2 on both axes. Scaling after the turn would make it 1 wide
    // and 4 tall, and (1.9, 1) would miss.
    box->transform().SetLocalScale({1, 2, 1});         // ... and 2 wide
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({-3, 0, 0});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    circle->offset = {1, 0};
    // The offset is scaled as well: -3 + 1 * 2 = -1 is the centre, and 0.5 * 2 = 1 the radius. The
    // object's own position (-3, 0) therefore lies outside its circle.
    ball->transform().SetLocalScale({2, 1, 1});  // radius 1 about (-1, 0)

    struct Case {
        Vec2 point;
        bool inBox, inCircle;
    };
    const Case cases[] = {
        {{1, 1}, true, false},     {{1.9f, 1}, true, false},   {{1, 1.9f}, true, false},
        {{1, 2.2f}, false, false}, {{2.2f, 1}, false, false},  {{-1, 0}, false, true},
        {{-1.9f, 0}, false, true}, {{-1, 1.1f}, false, false}, {{-3, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(box->OverlapPoint(c.point), c.inBox);
        EXPECT_EQ(circle->OverlapPoint(c.point), c.inCircle);
    }
}

TEST_F(Physics2DTest, RaycastAllFindsEveryColliderOnTheMaskNearestFirst) {
    // Created out of distance order, so the expected order can come only from sorting by distance
    // and not from creation.
    Box("Far", {6, 0, 0}, {1, 1}, "BoardTile");
    Box("Near", {2, 0, 0}, {1, 1}, "BoardTile");
    Box("Blocker", {4, 0, 0}, {1, 1}, "InputBlocker");
    Box("Off the ray", {4, 3, 0}, {1, 1}, "BoardTile");
    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits)
            out.push_back(h.collider->name());
        return out;
    };
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    EXPECT_EQ(names(all), (std::vector<std::string>{"Near", "Blocker", "Far"}));
    // Distance runs to the surface, not the centre: the box at x = 2 is 1 wide, so its near face
    // is at 2 - 0.5 = 1.5.
    EXPECT_NEAR(all[0].distance, 1.5f, 1e-5);
    EXPECT_NEAR(all[0].point.x, 1.5f, 1e-5);
    auto tiles =
        Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::GetMask({"BoardTile"}));
    EXPECT_EQ(names(tiles), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, 1.0f).empty()) << "out of reach";
    // A zero direction asks what lies at the point, as a tap does.
    auto atPoint = Physics2D::RaycastAll({4.2f, 0.3f}, {0, 0});
    // Blocker spans 3.5 to 4.5 in x and -0.5 to 0.5 in y, so (4.2, 0.3) is inside it alone.
    EXPECT_EQ(names(atPoint), (std::vector<std::string>{"Blocker"}));
}

TEST_F(Physics2DTest, PointerRaysMeetCollidersInFrontOfTheirOriginInDepthOrder) {
    Box("Back", {0, 0, 5}, {1, 1});
    Box("Front", {0, 0, 1}, {1, 1});
    Box("Behind the camera", {0, 0, -20}, {1, 1});
    BoxCollider2D* off = Box("Disabled", {0, 0, 2}, {1, 1});
    off->SetEnabled(false);
    // The ray passes through (0.2, 0.2), inside the outline of all four boxes, so only depth and
    // the enabled flag decide. Front is met at 1 - (-10) = 11 and Back at 15, while the box at z =
    // -20 lies behind the origin.
    Ray ray{{0.2f, 0.2f, -10}, {0, 0, 1}};
    auto hits = Physics2D::GetRayIntersectionAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "Front");
    EXPECT_NEAR(hits[0].distance, 11, 1e-4);
    EXPECT_EQ(hits[1].collider->name(), "Back");
    // Swaps the reason for leaving this box out: the collider is enabled again, but its object is
    // now inactive, and either one is enough to hide it.
    off->gameObject().SetActive(false);
    off->SetEnabled(true);
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(ray).size(), 2u) << "inactive objects are not hit";
}

TEST_F(Physics2DTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    int blocker = LayerMask::NameToLayer("InputBlocker");
    int tile = LayerMask::NameToLayer("BoardTile");
    // These stop the test before the shifts below, since shifting by a negative layer is undefined
    // behaviour.
    ASSERT_GE(blocker, 0);
    ASSERT_GE(tile, 0);
    // A name without a layer adds no bit to the mask, and the known names beside it still count.
    EXPECT_EQ(LayerMask::GetMask({"InputBlocker", "BoardTile", "No such layer"}),
              (1u << blocker) | (1u << tile));
    EXPECT_EQ(LayerMask::NameToLayer("No such layer"), -1);
    int added = LayerMask::Define("Racer");
    EXPECT_EQ(LayerMask::LayerToName(added), "Racer");
    // Defining a name twice gives back the same layer instead of using up another one.
    EXPECT_EQ(LayerMask::Define("Racer"), added);
    LayerMask::ResetToDefaults();
    EXPECT_EQ(LayerMask::NameToLayer("Racer"), -1);
}

}  // namespace
}  // namespace engine
