// The paged carousel over a real scroll and layout group, on stepped frames: a page is the first item's
// width plus the spacing, paging wraps or stops at the ends, the items are counted again on request
// (by their own active flag), and a slide started during another replaces it. Also the parallax
// strip's endless turn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/log/ZLogger.h"
#include "framework/ui/ZScrollRect.h"
#include "game/mode/session/GameplayConfig.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/common/carousel/Parallax.h"
#include "support/framework/LogLines.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class CarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        framework::ZLogger().RegisterLogConfig({"DefaultLog", framework::ZLogState::Enable, {}});
    }
    void TearDown() override { engine::Application::ResetWorld(); }

    // A scroll over `count` items `size` wide (or high) with a layout group of `spacing`.
    CarouselComponent& Build(int count, engine::Vec2 size, float spacing, bool horizontal = true,
                             bool withGroup = true) {
        auto* root = engine::RectTransform::Create("Carousel", nullptr);
        root->SetSizeDelta({1080, 400});
        viewport = engine::RectTransform::Create("Viewport", root);
        content = engine::RectTransform::Create("Content", viewport);
        if (withGroup) {
            if (horizontal)
                content->gameObject().AddComponent<engine::HorizontalLayoutGroup>()->spacing = spacing;
            else
                content->gameObject().AddComponent<engine::VerticalLayoutGroup>()->spacing = spacing;
        }
        for (int i = 0; i < count; ++i)
            engine::RectTransform::Create("Item", content)->SetSizeDelta(size);
        auto* scroll = viewport->gameObject().AddComponent<framework::ZScrollRect>();
        scroll->content = content;
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        // The scroll's own springing back into its bounds is not what is looked at here.
        scroll->movementType = engine::MovementType::Unrestricted;
        carousel = root->gameObject().AddComponent<CarouselComponent>();
        carousel->SetScrollRect(scroll);
        return *carousel;
    }
    void Show(bool infinite, float duration = 0.5f) {
        carousel->SetData(std::make_shared<CarouselComponentData>(infinite, duration));
        carousel->Show();
    }
    static void Seconds(double s) { engine::Application::Step(static_cast<int>(s / kFrame + 0.5), kFrame); }
    engine::Vec2 Position() const { return content->anchoredPosition(); }
    void SetItemActive(int index, bool active) { content->GetChild(index)->gameObject().SetActive(active); }

    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    CarouselComponent* carousel = nullptr;
};

TEST_F(CarouselTest, PageTwoOfNineHundredWideItemsTwentyApartSlidesToMinus1840InHalfASecond) {
    Build(3, {900, 400}, 20);
    Show(true);
    carousel->MoveNext();
    carousel->MoveNext();
    EXPECT_EQ(carousel->CurrentIndex(), 2);
    Seconds(0.25);
    // Out-quad: well past halfway at half the time, not there yet.
    EXPECT_LT(Position().x, -920);
    EXPECT_GT(Position().x, -1840);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Position().x, -1840);
    EXPECT_FLOAT_EQ(Position().y, 0);
}

TEST_F(CarouselTest, PagingWrapsWhenInfiniteAndStopsAtTheEndsOtherwise) {
    struct Case {
        bool infinite;
        int afterThreeNext, afterOnePrevious;
    };
    for (const Case& c : {Case{true, 0, 2}, Case{false, 2, 0}}) {
        SCOPED_TRACE(c.infinite);
        engine::Application::ResetWorld();
        Build(3, {900, 400}, 20);
        Show(c.infinite);
        for (int i = 0; i < 3; ++i)
            carousel->MoveNext();
        EXPECT_EQ(carousel->CurrentIndex(), c.afterThreeNext);
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Position().x, -920.0f * static_cast<float>(c.afterThreeNext));
        Show(c.infinite);
        EXPECT_EQ(carousel->CurrentIndex(), 0);
        carousel->MovePrevious();
        EXPECT_EQ(carousel->CurrentIndex(), c.afterOnePrevious);
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Position().x, -920.0f * static_cast<float>(c.afterOnePrevious));
    }
}

TEST_F(CarouselTest, TheItemsAreCountedByTheirOwnActiveFlag) {
    Build(4, {900, 400}, 0);
    SetItemActive(3, false);
    // The viewport inactive hides every item, but each item's own flag is still set.
    viewport->gameObject().SetActive(false);
    Show(true);
    EXPECT_EQ(carousel->TotalActiveItemCount(), 3);
}

TEST_F(CarouselTest, HidingTheLastPagesItemStepsBackAndNoItemsLeavesPageZeroWithAWarning) {
    Build(3, {900, 400}, 20);
    Show(false);
    carousel->MoveNext();
    carousel->MoveNext();
    Seconds(0.6);
    SetItemActive(2, false);
    carousel->OnChildStateChanged();
    EXPECT_EQ(carousel->TotalActiveItemCount(), 2);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Position().x, -920);

    const int before =
        testing_support::KeptLinesWith("[CarouselComponent] - UpdateCarousel: Child count 0!)");
    SetItemActive(0, false);
    SetItemActive(1, false);
    carousel->OnChildStateChanged();
    EXPECT_EQ(carousel->TotalActiveItemCount(), 0);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_EQ(
        testing_support::KeptLinesWith("[CarouselComponent] - UpdateCarousel: Child count 0!)") - before, 1);
    // Nothing moves without items.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Position().x, -920);
}

TEST_F(CarouselTest, AVerticalCarouselPagesUpByTheItemsHeightAndOneWithoutAGroupByTheItemAlone) {
    Build(3, {900, 300}, 12, false);
    Show(true);
    carousel->MoveNext();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Position().y, 312);
    EXPECT_FLOAT_EQ(Position().x, 0);

    engine::Application::ResetWorld();
    Build(3, {900, 300}, 0, true, false);
    Show(true);
    carousel->MovePrevious();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Position().x, -1800);
}

TEST_F(CarouselTest, ASlideStartedDuringAnotherReplacesIt) {
    Build(3, {900, 400}, 20);
    Show(true);
    Seconds(0.6);
    const std::size_t idle = engine::Tweens::ActiveCount();
    carousel->MoveNext();
    Seconds(0.1);
    carousel->MovePrevious();
    // One slide runs, not two pulling the content two ways.
    EXPECT_EQ(engine::Tweens::ActiveCount(), idle + 1);
    Seconds(0.45);
    // Where the first slide would have landed its end, the content is on its way back to page 0.
    EXPECT_GT(Position().x, -460);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_FALSE(carousel->IsSliding());
}

// ---- Parallax strip -------------------------------------------------------------------------------------

TEST(ParallaxTest, ThePiecesTurnEndlesslyAndADisposableStripKeepsItsMiddlePieceOnly) {
    engine::Application::ResetWorld();
    constexpr float kToWorld = GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER;
    for (bool disposable : {false, true}) {
        SCOPED_TRACE(disposable);
        auto* strip = engine::GameObject::Create("Strip");
        strip->transform().SetLocalScale({2, 2, 1});
        engine::Transform* left = &engine::GameObject::Create("Left", &strip->transform())->transform();
        engine::Transform* mid = &engine::GameObject::Create("Mid", &strip->transform())->transform();
        engine::Transform* right = &engine::GameObject::Create("Right", &strip->transform())->transform();
        auto* parallax = strip->AddComponent<Parallax>();
        // Pieces 100 units wide move at half the distance, at most 40 units a frame.
        parallax->Setup({left, mid, right}, {3, disposable, 0.5f, 100, 40});
        parallax->Init();
        EXPECT_FLOAT_EQ(strip->transform().localPosition().z, 30);
        EXPECT_FLOAT_EQ(left->localPosition().x, -100 * kToWorld / 2);
        EXPECT_FLOAT_EQ(right->localPosition().x, 100 * kToWorld / 2);
        EXPECT_EQ(left->gameObject().activeSelf(), !disposable);
        EXPECT_EQ(right->gameObject().activeSelf(), !disposable);

        // 10 units at half speed: 5 to the left, short of half a piece (7.5).
        parallax->Move(10);
        EXPECT_FLOAT_EQ(mid->localPosition().x, -5);
        EXPECT_EQ(parallax->MidItem(), mid);
        // 1000 units are capped at 40: 20 more, past half a piece, so the left piece jumps to the right end.
        parallax->Move(1000);
        EXPECT_FLOAT_EQ(mid->localPosition().x, -25);
        EXPECT_FLOAT_EQ(left->localPosition().x, right->localPosition().x + 100 * kToWorld);
        EXPECT_EQ(parallax->MidItem(), disposable ? mid : right);
        EXPECT_EQ(parallax->LeftItem(), disposable ? left : mid);
        EXPECT_EQ(parallax->RightItem(), disposable ? right : left);
    }
}

}  // namespace
