/*
 * Tests a button that answers a tap in two stages: the pre-click listener and the press animation
 * start at once, and the click listener is called kClickDelay later. The fixture provides a canvas
 * with a raycaster, MakeButton puts a button in its middle, and Tap injects a tap there and steps
 * one frame. The tests then step ten or twelve frames of 1/60 s, enough for the delay to run out,
 * and check the calls. While a click is pending, further taps are dropped unless multi-click is
 * on.
 */
#include "framework/ui/ZButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace framework {
namespace {

constexpr double kDt = 1.0 / 60;
// Has to fall on the button that MakeButton puts in the middle of the canvas, so it is tied to a
// 1080 x 1920 screen.
constexpr engine::Vec2 kCentre{540, 960};

class ZButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        // Input and the event system are reset apart from the world, so that a tap from an earlier
        // test cannot reach this one.
        engine::Input::Reset();
        engine::EventSystem::current().Reset();
        engine::Time::SetFixedDelta(kDt);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        canvasTransform = &canvas->transform();
    }
    void TearDown() override {
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }

    // A button in the middle of the screen, with its press animation on its own object and a second
    // state it rests in, so a press is seen as a change of state.
    ZButton* MakeButton(bool withAnimator = true) {
        auto* rect = engine::RectTransform::Create("PlayButton", canvasTransform);
        rect->SetSizeDelta({300, 120});
        rect->gameObject().AddComponent<engine::Image>();
        engine::Button* button = rect->gameObject().AddComponent<engine::Button>();
        if (withAnimator) {
            auto press = std::make_shared<engine::AnimationClip>("Button_Click");
            press->Scale("", 0, 0.1f, {0.9f, 0.9f, 1}).Scale("", 0.1f, 0.1f, {1, 1, 1});
            auto controller = std::make_shared<engine::AnimatorController>("Button");
            int base = controller->AddLayer("Base");
            controller->AddState(base, "Idle", nullptr);
            // The state name has to equal ZButton::ANIMATION_CLICK, which PlayingPress looks for.
            // The layer rests in Idle until a tap.
            controller->AddState(base, "Button_Click", press);
            animator = rect->gameObject().AddComponent<engine::Animator>();
            animator->SetController(controller);
        }
        // Nothing passes the animator in: the ZButton finds it on its own object, and reports an
        // error if there is none.
        auto* zbutton = rect->gameObject().AddComponent<ZButton>();
        zbutton->SetButton(button);
        return zbutton;
    }
    void Frame() { engine::Application::Step(1, kDt); }
    void Tap() {
        engine::InputInjector::Tap(kCentre);
        Frame();
    }
    bool PlayingPress() const {
        // Needs a button made with an animator, since the pointer stays null otherwise.
        return animator->GetCurrentAnimatorStateInfo(0).IsName(ZButton::ANIMATION_CLICK);
    }

    engine::Transform* canvasTransform = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(ZButtonTest, SecondTapWhileTheFirstIsPendingIsIgnored) {
    ZButton* button = MakeButton();
    std::vector<double> clicks;
    int preClicks = 0;
    button->AddOnClickListener([&] { clicks.push_back(engine::Time::time()); });
    button->AddOnPreClickListener([&] { ++preClicks; });
    Frame();
    EXPECT_EQ(button->Button()->transition, engine::SelectableTransition::None);
    EXPECT_FALSE(PlayingPress());

    Tap();
    // Read after the frame that handled the tap, so the delay is measured from that frame's time.
    const double tapped = engine::Time::time();
    EXPECT_EQ(preClicks, 1) << "the pre-click runs at once";
    EXPECT_TRUE(PlayingPress());
    EXPECT_TRUE(clicks.empty()) << "the owner hears of the click only later";
    Frame();
    Tap();  // 2 frames (0.033 s) after the first
    EXPECT_EQ(preClicks, 1);

    engine::Application::Step(12, kDt);
    ASSERT_EQ(clicks.size(), 1u);
    // Together with the next check: not early, and at most one frame late, because time advances
    // in whole frames.
    EXPECT_NEAR(clicks[0] - tapped, ZButton::kClickDelay, kDt + 1e-9);
    EXPECT_GE(clicks[0] - tapped, ZButton::kClickDelay - 1e-6);
    EXPECT_FALSE(button->IsClickPending());

    // Idle again: the next tap is taken, and the press animation starts over.
    engine::Application::Step(10, kDt);
    Tap();
    EXPECT_TRUE(PlayingPress());
    // The first press is 25 frames old by now, so a value near 0 shows that the state was rewound
    // and not left where it was.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
    engine::Application::Step(10, kDt);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ZButtonTest, MultiClickGivesEveryTapItsOwnDelayedCallback) {
    ZButton* button = MakeButton();
    button->SetMultiClick(true);
    std::vector<double> clicks;
    button->AddOnClickListener([&] { clicks.push_back(engine::Time::time()); });
    Frame();
    Tap();
    const double first = engine::Time::time();
    Frame();
    Tap();
    const double second = engine::Time::time();
    // The taps are two frames apart and each keeps its own delay, so the second neither restarts
    // nor swallows the first.
    engine::Application::Step(12, kDt);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_NEAR(clicks[0] - first, ZButton::kClickDelay, kDt + 1e-9);
    EXPECT_NEAR(clicks[1] - second, ZButton::kClickDelay, kDt + 1e-9);
}

TEST_F(ZButtonTest, PendingCallbackRunsEvenWhenTheButtonIsLockedAfterTheTap) {
    ZButton* button = MakeButton();
    int clicks = 0;
    button->AddOnClickListener([&] { ++clicks; });
    Frame();
    Tap();
    // Locking stops new taps but does not cancel the one already accepted.
    button->SetInteractable(false);
    engine::Application::Step(10, kDt);
    EXPECT_EQ(clicks, 1);
    Tap();
    engine::Application::Step(10, kDt);
    EXPECT_EQ(clicks, 1) << "a locked button takes no new tap";
}

// Each add subscribes the handler once more and each remove drops one: one tap reaches the handler once
// per subscription, and without multi-click the second delivery finds the first pending.
TEST_F(ZButtonTest, EveryAddSubscribesOnceMore) {
    struct Case {
        bool multiClick;
        const char* calls;  // A: add, R: remove
        int expected;
    };
    // The last case still has one subscription left, yet expects 0 calls, because the remove also
    // takes away the listener that a tap would call.
    for (Case c : {Case{false, "AA", 1}, Case{true, "AA", 2}, Case{true, "ARA", 1}, Case{true, "AAR", 0}}) {
        SCOPED_TRACE(testing::Message() << "multiClick " << c.multiClick << ", " << c.calls);
        engine::Application::ResetWorld();
        // Without a fresh scene the buttons of earlier cases would lie under the same tap point.
        SetUp();
        ZButton* button = MakeButton();
        button->SetMultiClick(c.multiClick);
        int clicks = 0;
        for (const char* k = c.calls; *k; ++k) {
            if (*k == 'A')
                button->AddOnClickListener([&] { ++clicks; });
            else
                button->RemoveOnClickListener();
        }
        Frame();
        Tap();
        engine::Application::Step(10, kDt);
        EXPECT_EQ(clicks, c.expected);
    }
}

TEST_F(ZButtonTest, ButtonWithoutAnimatorReportsItAndNeverClicks) {
    // Opened before the button is made, so an error logged at any point of its start is caught.
    engine::ConsoleCapture console;
    ZButton* button = MakeButton(false);
    int clicks = 0, preClicks = 0;
    button->AddOnClickListener([&] { ++clicks; });
    button->AddOnPreClickListener([&] { ++preClicks; });
    Frame();
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "Animator is NULL!"));
    Tap();
    engine::Application::Step(10, kDt);
    // Without an animator the tap does not even reach the pre-click listener.
    EXPECT_EQ(clicks + preClicks, 0);
}

TEST_F(ZButtonTest, AnimatorOnTheButtonObjectIsTakenAndDestroyedButtonNeverCallsBack) {
    ZButton* button = MakeButton();
    int clicks = 0;
    button->AddOnClickListener([&] { ++clicks; });
    Frame();
    Tap();
    // Destroyed while the click is pending; unlike locking, this cancels the callback.
    engine::GameObject::Destroy(&button->gameObject());
    engine::Application::Step(10, kDt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ZButtonTest, DisabledLookSwapsOnlyWhenTheButtonHasOne) {
    for (bool hasDisable : {true, false}) {
        SCOPED_TRACE(hasDisable);
        ZButton* button = MakeButton();
        auto* normal = engine::GameObject::Create("Normal", &button->transform());
        auto* disabled = engine::GameObject::Create("Disable", &button->transform());
        disabled->SetActive(false);
        button->SetContainers(normal, disabled);
        button->SetHasDisable(hasDisable);
        button->SetDisable(true);
        // The swap happens within SetDisable, with no frame stepped. A button without a disabled
        // look keeps showing its normal one.
        EXPECT_EQ(normal->activeSelf(), !hasDisable);
        EXPECT_EQ(disabled->activeSelf(), hasDisable);
        button->SetDisable(false);
        EXPECT_TRUE(normal->activeSelf());
        EXPECT_FALSE(disabled->activeSelf());
    }
}

TEST_F(ZButtonTest, ShowAndHideFollowTheObject) {
    ZButton* button = MakeButton();
    button->Hide();
    // Checked with no frame in between, so Hide and Show have to switch the object at once.
    EXPECT_FALSE(button->Visible());
    EXPECT_FALSE(button->gameObject().activeSelf());
    button->Show();
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(button->gameObject().activeSelf());
}

}  // namespace
}  // namespace framework
