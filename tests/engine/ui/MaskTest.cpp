/*
 * Draws small canvases and reads single pixels back to check where rectangle and stencil masks cut
 * their children. The tests build flat-coloured boxes under one canvas, add a mask component,
 * draw, then sample chosen points. A box at the default offset is centred on (540, 960), so a
 * 200-unit mask covers x 440 to 640 and y 860 to 1060.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/PixelFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlack = 0;
constexpr float kCx = 540, kCy = 960;

class MaskTest : public testing::PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // `at` counts from the parent's centre, since the anchors stay as created; the sampled points
    // depend on that.
    RectTransform* Box(Transform* parent, const char* name, Vec2 size, Vec2 at = {0, 0}) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    Image* Fill(RectTransform* rt, Color c) {
        Image* img = rt->gameObject().AddComponent<Image>();
        img->SetColor(c);
        return img;
    }
    Canvas* canvas = nullptr;
};

TEST_F(MaskTest, RectMaskClipsItsChildToItsRectangle) {
    RectTransform* mask = Box(&canvas->transform(), "Mask", {200, 200});
    mask->gameObject().AddComponent<RectMask2D>();
    Fill(Box(mask, "Child", {600, 600}), {1, 0, 0, 1});
    Draw();
    EXPECT_EQ(At(kCx, kCy), kRed);
    EXPECT_EQ(At(kCx + 99, kCy + 99), kRed) << "inside, by the corner";
    EXPECT_EQ(At(kCx + 101, kCy), kBlack) << "just right of the mask";
    EXPECT_EQ(At(kCx, kCy - 150), kBlack) << "below the mask";
}

TEST_F(MaskTest, NestedRectMasksClipToTheirCommonPart) {
    RectTransform* outer = Box(&canvas->transform(), "Outer", {200, 200});
    outer->gameObject().AddComponent<RectMask2D>();
    // The inner mask spans x 540 to 740 and the outer 440 to 640, so they share 540 to 640; the
    // samples at 590, 490 and 690 fall in both, the outer only and the inner only.
    RectTransform* inner = Box(outer, "Inner", {200, 200}, {100, 0});  // overlaps the right half
    inner->gameObject().AddComponent<RectMask2D>();
    Image* child = Fill(Box(inner, "Child", {600, 600}), {1, 0, 0, 1});
    // Centred on x 540 + 100 - 300 = 340, it spans 315 to 365 and so misses the shared strip
    // entirely.
    Image* away = Fill(Box(inner, "Away", {50, 50}, {-300, 0}), {0, 1, 0, 1});
    Draw();
    EXPECT_EQ(At(kCx + 50, kCy), kRed);
    EXPECT_EQ(At(kCx - 50, kCy), kBlack) << "inside the outer mask only";
    EXPECT_EQ(At(kCx + 150, kCy), kBlack) << "inside the inner mask only";
    EXPECT_FALSE(child->culled());
    EXPECT_TRUE(away->culled()) << "wholly outside: not drawn at all";
}

TEST_F(MaskTest, StencilMaskClipsAndTheInverseMaterialDrawsOnlyOutside) {
    RectTransform* mask = Box(&canvas->transform(), "Mask", {200, 200});
    Fill(mask, {0, 0, 1, 1});
    mask->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    Fill(Box(mask, "Inside", {600, 600}), {1, 0, 0, 1});
    Image* dim = Fill(Box(mask, "Dim", {1000, 1000}), {0, 1, 0, 1});
    // The comparison is changed on a copy to keep it off the default UI material.
    auto inverse = Material::CopyOf(*Material::DefaultUI());
    inverse->SetInt(MaterialProperty::StencilComp, static_cast<int>(CompareFunction::NotEqual));
    dim->SetMaterial(inverse);
    Draw();
    EXPECT_EQ(At(kCx, kCy), kRed) << "the mask's own graphic is hidden; its child shows inside";
    // x 790 lies within both children's rectangles, so green here also proves that the red one was
    // clipped.
    EXPECT_EQ(At(kCx + 250, kCy), kGreen) << "the inverse image shows outside the mask";
    EXPECT_EQ(At(kCx + 120, kCy), kGreen);
    EXPECT_EQ(At(kCx - 600, kCy), kBlack) << "and only within its own rectangle";

    // With no mask above, the inverse comparison has nothing outside to pass on.
    dim->transform().SetParent(&canvas->transform(), false);
    Draw();
    EXPECT_EQ(At(kCx + 250, kCy), kBlack);
}

TEST_F(MaskTest, MaskSwitchedOffAfterItsChildWentAwayTouchesNothingGone) {
    RectTransform* mask = Box(&canvas->transform(), "Mask", {200, 200});
    auto* rectMask = mask->gameObject().AddComponent<RectMask2D>();
    Image* child = Fill(Box(mask, "Child", {600, 600}), {1, 0, 0, 1});
    Image* other = Fill(Box(mask, "Other", {600, 600}), {0, 1, 0, 1});
    Draw();
    // Makes sure both children are registered with the mask, or removing them would test nothing.
    ASSERT_EQ(rectMask->maskableTargets().size(), 2u);
    GameObject::Destroy(&child->gameObject());
    Draw();  // the child goes at the end of this frame's updates
    // No frame runs between this immediate removal and switching the mask off, so the mask gets no
    // update in which to notice the loss.
    GameObject::DestroyImmediate(&other->gameObject());
    rectMask->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(kCx, kCy), kBlack);
}

}  // namespace
}  // namespace engine
