/*
 * Drives a slider built in code inside a canvas, first by setting its value and then through
 * injected pointer input, and checks canvas scale factors on their own. The fixture builds the
 * canvas, the slider and its fill, and logs each change event in a list the tests compare. Pointer
 * input takes effect only when the application is stepped, so each press or move is followed by
 * one frame before the value is read.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Input::Reset();
        EventSystem::current().Reset();
        GameObject* cg = GameObject::Create("Canvas");
        cg->AddComponent<Canvas>();
        cg->AddComponent<GraphicRaycaster>();
        RectTransform* rt = RectTransform::Create("Slider", &cg->transform());
        rt->SetSizeDelta({400, 40});  // screen x 340..740
        rt->gameObject().AddComponent<Image>();
        RectTransform* area = RectTransform::Create("Fill Area", rt);
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        fill = RectTransform::Create("Fill", area);
        fill->SetSizeDelta({0, 0});
        slider = rt->gameObject().AddComponent<Slider>();
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Application::ResetWorld(); }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
};

// Setting 150 clamps to 100, and 33.6 rounds to 34 once whole numbers are on. The event carries
// the value after clamping and rounding, so the list holds 100, 25 and 34.
TEST_F(SliderTest, ValueStaysInRangeAndTheFillFollows) {
    slider->SetMaxValue(100);
    slider->SetValue(150);
    EXPECT_EQ(slider->value(), 100);
    slider->SetValue(25);
    EXPECT_NEAR(fill->rect().width, 100, 1e-3) << "a quarter of 400";
    slider->SetWholeNumbers(true);
    slider->SetValue(33.6f);
    EXPECT_EQ(slider->value(), 34);
    slider->SetValue(34);
    EXPECT_EQ(changes, (std::vector<float>{100, 25, 34})) << "no event when nothing changes";
    slider->SetValueWithoutNotify(10);
    EXPECT_EQ(changes.size(), 3u);
}

// The slider spans x 340 to 740, so a press at 440 gives (440 - 340) / 400 = 0.25. The last press
// repeats that position, so a slider that still reacted would leave 1.
TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    InputInjector::PointerDown({440, 960});
    Application::Step(1, 1.0 / 60);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    InputInjector::PointerMove({800, 960});
    Application::Step(1, 1.0 / 60);
    EXPECT_EQ(slider->value(), 1) << "dragged past the end";
    InputInjector::PointerUp({800, 960});
    slider->SetInteractable(false);
    InputInjector::PointerDown({440, 960});
    Application::Step(1, 1.0 / 60);
    EXPECT_EQ(slider->value(), 1);
}

TEST(CanvasScalerTest, MatchesWidthHeightOrABlend) {
    CanvasScaler s;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor({1080, 1920}), 1);
    s.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor({540, 1920}), 0.5f);
    s.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor({540, 1920}), 1);
    // The width ratio is 2160 / 1080 = 2 and the height ratio 960 / 1920 = 0.5. An even blend of
    // their logarithms gives 1, where a plain average would give 1.25.
    s.matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor({2160, 960}), 1) << "twice as wide, half as tall";
}

}  // namespace
}  // namespace engine
