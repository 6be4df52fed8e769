/*
 * Checks renderer settings by reading values back, with no window opened and no pixels compared.
 * Sorting layers and registered materials live in static tables shared by the whole program, so
 * what one test adds would be seen by the next. The fixture therefore empties the world around
 * each test and puts the layer list back afterwards, while the material test clears its own
 * registry. The trail test also steps the application, since its points depend on both movement
 * and elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class RendererStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        // Matches the 0.1 s frames that the trail test steps by.
        Time::SetFixedDelta(0.1);
    }
    void TearDown() override {
        Application::ResetWorld();
        SortingLayer::ResetToDefaults();
    }
};

TEST_F(RendererStateTest, SortingLayersFollowTheOneListAndUnknownNamesFallBack) {
    const char* bottomToTop[] = {"Default",        "Race",        "Racer",         "Race-Front",
                                 "BoardTile-Back", "BoardTile",   "UI-Background", "GameplayOverlay",
                                 "UI-HUD",         "UI-Menu",     "AppFront",      "UI-Popup",
                                 "UI-Settings",    "InfoToolTip", "Tutorial"};
    // Strictly less at each step, so no two neighbouring layers may share a value.
    for (int i = 1; i < 15; ++i)
        EXPECT_LT(SortingLayer::ValueOf(bottomToTop[i - 1]), SortingLayer::ValueOf(bottomToTop[i]))
            << bottomToTop[i];

    ConsoleCapture capture;
    auto* r = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    r->SetSortingLayerName("Racer-VFX");
    // The repeat is deliberate: the capture above must end up with one line, not two.
    r->SetSortingLayerName("Racer-VFX");
    EXPECT_EQ(r->sortingLayerValue(), 0) << "an unknown layer draws on Default";
    EXPECT_EQ(r->sortingLayerName(), "Racer-VFX") << "but the name is kept";
    EXPECT_EQ(capture.Lines().size(), 1u) << "warned once per name";

    // The new layer goes directly above the named one, yet must stay below the next layer up,
    // Race-Front.
    SortingLayer::Add("Racer-VFX", "Racer");
    EXPECT_EQ(SortingLayer::ValueOf("Racer-VFX"), SortingLayer::ValueOf("Racer") + 1);
    EXPECT_LT(SortingLayer::ValueOf("Racer-VFX"), SortingLayer::ValueOf("Race-Front"));
}

TEST_F(RendererStateTest, PropertyBlocksOverrideTheSharedMaterialForOneRenderer) {
    auto shared = std::make_shared<Material>("ReelItemBlurMaterial");
    shared->SetFloat("_BlurAmount", 0.25f);
    shared->SetInt("_ScrollSpeed", 3);
    Material::Register(shared);
    ASSERT_EQ(Material::Find("ReelItemBlurMaterial"), shared);

    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    MaterialPropertyBlock block;
    block.SetFloat("_BlurAmount", 1);
    a->SetPropertyBlock(block);
    // A value is looked up in the renderer's own block first, then in the material: a reads 1 from
    // its block, b still reads 0.25.
    EXPECT_EQ(a->materialView().GetFloat("_BlurAmount"), 1);
    EXPECT_EQ(b->materialView().GetFloat("_BlurAmount"), 0.25f);
    EXPECT_EQ(a->materialView().GetInt("_ScrollSpeed"), 3) << "other values still come from the material";
    EXPECT_EQ(a->materialView().GetFloat("_ScrollSpeed"), 3) << "numbers read as either kind";

    // A renderer's own material is a copy: changing it leaves the shared one alone.
    b->material()->SetFloat("_BlurAmount", 0.5f);
    EXPECT_EQ(shared->GetFloat("_BlurAmount"), 0.25f);
    EXPECT_EQ(b->materialView().GetFloat("_BlurAmount"), 0.5f);
    Material::ClearRegistry();
}

TEST_F(RendererStateTest, TrailKeepsTheLastSecondsOfMovementNewestFirst) {
    GameObject* go = GameObject::Create("Comet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 5; ++i) {
        go->transform().SetPosition({static_cast<float>(i), 0, 0});
        Application::Step(1, 0.1);
    }
    // Points kept at 0.3, 0.4 and 0.5 s; the ones older than a quarter second are gone.
    auto pts = trail->positions();
    // The clock is at 0.5 s, so the cutoff is 0.25 s; x was 2, 3 and 4 at the three times kept.
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0].x, 4);
    EXPECT_EQ(pts[2].x, 2);

    // A move of 0.2 against a minimum of 0.5, in a frame too short to age out any point.
    go->transform().SetPosition({4.2f, 0, 0});
    Application::Step(1, 0.0001);
    EXPECT_EQ(trail->positions()[0].x, 4) << "moves shorter than the vertex distance add no point";

    // Without this, the points from 0.4 and 0.5 s would still be young enough to join up with the
    // jump to -10.
    trail->Clear();
    go->transform().SetPosition({-10, 0, 0});
    Application::Step(1, 0.1);
    EXPECT_EQ(trail->positions(), (std::vector<Vec3>{{-10, 0, 0}}))
        << "a teleport after Clear leaves no streak";
}

TEST_F(RendererStateTest, GradientsBlendBetweenKeysAndHoldPastTheEnds) {
    Gradient g;
    g.SetKeys({{Color::White(), 0}, {Color(1, 0, 0), 0.35f}, {Color(0, 0, 1), 0.55f}, {Color::White(), 1}},
              {{1, 0}, {0, 1}});
    // Colour and alpha have separate keys: the colour sits exactly on its red key, while alpha has
    // run 0.35 of the way from 1 to 0.
    EXPECT_EQ(g.Evaluate(0.35f), Color(1, 0, 0, 0.65f));
    // Halfway between the red key at 0.35 and the blue one at 0.55.
    Color mid = g.Evaluate(0.45f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5);
    EXPECT_EQ(g.Evaluate(-1), Color(1, 1, 1, 1));
    EXPECT_EQ(g.Evaluate(2), Color(1, 1, 1, 0));
    Color parsed;
    EXPECT_TRUE(Color::TryParseHex("#FF800040", parsed));
    EXPECT_EQ(parsed.ToHex(), "FF800040");
    // The leading # is required, four digits are too few, and G is no hex digit.
    EXPECT_FALSE(Color::TryParseHex("FF8000", parsed));
    EXPECT_FALSE(Color::TryParseHex("#FF80", parsed));
    EXPECT_FALSE(Color::TryParseHex("#GG8000", parsed));
}

}  // namespace
}  // namespace engine
