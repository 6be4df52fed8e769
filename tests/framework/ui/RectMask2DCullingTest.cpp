#include "framework/ui/RectMask2DCulling.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace framework {
namespace {

constexpr double kDt = 1.0 / 60;

// A 400 x 400 viewport in the middle of the screen (-200..200 both ways in the canvas's space) with a
// culling mask, over a column of ten 100 high items.
class RectMask2DCullingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Time::SetFixedDelta(kDt);
        auto* cg = engine::GameObject::Create("Canvas");
        canvas = cg->AddComponent<engine::Canvas>();
        viewport = engine::RectTransform::Create("Viewport", &cg->transform());
        viewport->SetSizeDelta({400, 400});
        mask = viewport->gameObject().AddComponent<RectMask2DCulling>();
        content = engine::RectTransform::Create("Content", viewport);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        items.clear();
        for (int i = 0; i < 10; ++i)
            items.push_back(AddItem(i));
    }
    void TearDown() override {
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }
    engine::Image* AddItem(int row) {
        auto* rt = engine::RectTransform::Create("Item", content);
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, 100});
        rt->SetAnchoredPosition({0, -100.0f * static_cast<float>(row)});
        return rt->gameObject().AddComponent<engine::Image>();
    }
    void Frame() { engine::Application::Step(1, kDt); }
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        Frame();
    }
    std::vector<bool> Culled() const {
        std::vector<bool> out;
        for (engine::Image* i : items)
            out.push_back(i->culled());
        return out;
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    RectMask2DCulling* mask = nullptr;
    std::vector<engine::Image*> items;
};

// Items 0 to 3 are in view at the top; scrolled by 250, items 2 to 6 are (2 and 6 in part). Culling
// hides what lies wholly outside, whether or not the clip is forced; without culling every item stays
// drawn, clipped to the viewport.
TEST_F(RectMask2DCullingTest, CullsMaskedItemsOutsideOnlyWhenCullingIsOn) {
    const std::vector<bool> top{false, false, false, false, true, true, true, true, true, true};
    const std::vector<bool> scrolled{true, true, false, false, false, false, false, true, true, true};
    const std::vector<bool> none(10, false);
    struct Case {
        bool culling;
        bool force;
    };
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "culling " << c.culling << ", force " << c.force);
        SetUp();
        mask->m_useCulling = c.culling;
        mask->m_ForceClip = c.force;
        Frame();
        EXPECT_EQ(Culled(), c.culling ? top : none);
        ScrollTo(250);
        EXPECT_EQ(Culled(), c.culling ? scrolled : none);
        ScrollTo(0);
        EXPECT_EQ(Culled(), c.culling ? top : none);
        for (engine::Image* i : items) {
            ASSERT_TRUE(i->hasClipRect());
            EXPECT_EQ(i->clipRect(), (engine::Rect{-200, -200, 400, 400}));
        }
    }
}

TEST_F(RectMask2DCullingTest, SwitchingCullingOffShowsWhatItHid) {
    mask->m_useCulling = true;
    mask->m_ForceClip = false;
    Frame();
    ASSERT_TRUE(items[9]->culled());
    mask->m_useCulling = false;
    Frame();
    EXPECT_FALSE(items[9]->culled());
}

// The clip did not change and is not forced, yet an item that just came under the mask is clipped (and
// culled) in its first pass rather than drawn whole over the screen.
TEST_F(RectMask2DCullingTest, ItemAddedUnderAnUnforcedMaskIsClippedAtOnce) {
    mask->m_useCulling = true;
    mask->m_ForceClip = false;
    Frame();
    engine::Image* late = AddItem(12);
    Frame();
    ASSERT_TRUE(late->hasClipRect());
    EXPECT_EQ(late->clipRect(), (engine::Rect{-200, -200, 400, 400}));
    EXPECT_TRUE(late->culled());
}

// Masks above clip too, outermost first, up to a canvas with its own sorting; moving the mask under
// another one is noticed.
TEST_F(RectMask2DCullingTest, ClipsWithTheMasksAboveUpToASortingCanvas) {
    auto* outer = engine::RectTransform::Create("Panel", &canvas->transform());
    outer->SetSizeDelta({200, 1000});
    auto* outerMask = outer->gameObject().AddComponent<engine::RectMask2D>();
    Frame();
    EXPECT_EQ(mask->clippers(), std::vector<engine::RectMask2D*>{mask});

    viewport->SetParent(outer, false);
    Frame();
    EXPECT_EQ(mask->clippers(), (std::vector<engine::RectMask2D*>{outerMask, mask}));
    EXPECT_EQ(items[0]->clipRect(), (engine::Rect{-100, -200, 200, 400}));

    auto* layer = viewport->gameObject().AddComponent<engine::Canvas>();
    layer->SetOverrideSorting(true);
    Frame();
    EXPECT_EQ(mask->clippers(), std::vector<engine::RectMask2D*>{mask}) << "the sorting canvas cuts it off";
    EXPECT_EQ(items[0]->clipRect(), (engine::Rect{-200, -200, 400, 400}));
}

TEST_F(RectMask2DCullingTest, SoftnessReachesTheItemsOnlyWhenAsked) {
    mask->softness = {8, 4};
    Frame();
    EXPECT_EQ(items[0]->clipSoftness(), (engine::Vec2{0, 0}));
    mask->m_UseSoftness = true;
    Frame();
    EXPECT_EQ(items[0]->clipSoftness(), (engine::Vec2{8, 4}));
}

TEST_F(RectMask2DCullingTest, MaskOffTheCanvasDoesNothing) {
    auto* loose = engine::RectTransform::Create("Loose");
    auto* looseMask = loose->gameObject().AddComponent<RectMask2DCulling>();
    auto* child = engine::RectTransform::Create("Child", loose);
    auto* image = child->gameObject().AddComponent<engine::Image>();
    looseMask->m_useCulling = true;
    Frame();
    looseMask->PerformClipping();
    EXPECT_FALSE(image->hasClipRect());
    EXPECT_FALSE(image->culled());
}

}  // namespace
}  // namespace framework
