// Where the skeleton and particle renderers put what they draw: every attachment at its bone, offset,
// turned and sized as the skeleton says, in the skin's sprite; every particle at its place and size in
// the system's object space.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SkeletonRenderer.h"

namespace engine {
namespace {

class SkeletonParticleRendererTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override { Application::ResetWorld(); }
};

TEST_F(SkeletonParticleRendererTest, AttachmentsSitOnTheirBonesOffsetTurnedAndSized) {
    auto data = std::make_shared<SkeletonData>("Arm");
    const int root = data->AddBone("root", -1, {0, 0, 0});
    const int arm = data->AddBone("arm", root, {1, 0, 0}, 90);
    data->AddSlot("arm", arm);
    data->AddSlot("empty", root);
    // Two units long along the arm's x, one wide, starting at the bone.
    data->SetAttachment("default", "arm", {"Arm", {2, 1}, {1, 0}});
    GameObject* go = GameObject::Create("Skeleton");
    go->transform().SetPosition({3, 4, 0});
    go->transform().SetLocalScale({2, 2, 1});
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    skeleton->Initialize(true);
    auto* renderer = go->AddComponent<SkeletonRenderer>();
    std::vector<std::string> asked;
    renderer->SetSpriteLookup([&asked](const std::string& name) {
        asked.push_back(name);
        return std::shared_ptr<Sprite>();
    });

    int quads = 0;
    renderer->ForEachQuad(
        [&](const Vec3(&c)[4], const SkeletonAttachment& a, const std::shared_ptr<Sprite>&) {
            ++quads;
            EXPECT_EQ(a.sprite, "Arm");
            // The bone stands at (3 + 2, 4) and points up: the attachment runs from y 4 to 8, x 4 to 6.
            EXPECT_NEAR(c[0].x, 6, 1e-4);  // its bottom-left corner, turned a quarter
            EXPECT_NEAR(c[0].y, 4, 1e-4);
            EXPECT_NEAR(c[2].x, 4, 1e-4);
            EXPECT_NEAR(c[2].y, 8, 1e-4);
        });
    EXPECT_EQ(quads, 1) << "a slot with nothing in the skin draws nothing";
    const Rect b = renderer->bounds();
    EXPECT_NEAR(b.x, 4, 1e-4);
    EXPECT_NEAR(b.y, 4, 1e-4);
    EXPECT_NEAR(b.xMax(), 6, 1e-4);
    EXPECT_NEAR(b.yMax(), 8, 1e-4);
    renderer->bounds();
    EXPECT_EQ(asked, std::vector<std::string>{"Arm"}) << "each sprite is looked up once";
}

TEST_F(SkeletonParticleRendererTest, ParticlesAreBoundedAtTheirPlaceAndSize) {
    GameObject* go = GameObject::Create("Effect");
    go->transform().SetPosition({10, 0, 0});
    auto* system = go->AddComponent<ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 1;
    system->main.startSpeed = ParticleRange::Constant(0);
    system->main.startSize = ParticleRange::Constant(0.5f);
    system->shape.enabled = false;
    system->emission.bursts.push_back({0, 3, 3});
    auto* renderer = go->AddComponent<ParticleRenderer>();
    Application::Step(3, 0.02);
    ASSERT_EQ(system->particleCount(), 3);
    const Rect b = renderer->bounds();
    EXPECT_NEAR(b.x, 9.75f, 1e-4);
    EXPECT_NEAR(b.xMax(), 10.25f, 1e-4);
    EXPECT_NEAR(b.y, -0.25f, 1e-4);
    EXPECT_NEAR(b.yMax(), 0.25f, 1e-4);
}

}  // namespace
}  // namespace engine
