// The tutorial layer over the real tutorial manager: what a step start puts up (the tutorial button for
// each of the three button kinds, the tap-to-continue area, the dim, the blockers) and its completion
// takes down, with taps made through the pointer as a player makes them; and the pointing hand's turn,
// its wiggle on a button and its cycle across the tiles of a swipe, on a stepped clock.
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/tutorial/TutorialInfoData.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/ZMono.h"
#include "framework/ui/ZButton.h"
#include "managers/tutorial/TutorialHelper.h"
#include "presentation/common/tutorial/TutorialContainer.h"
#include "support/managers/TutorialTestWorld.h"

namespace tutorialtest {
namespace {

// Feeds steps to the tutorial layer and checks what it puts on the screen, on a clock stepped at
// 60 frames a second. Steps come in two ways: Start and Complete raise the manager's events with a
// step built by hand, which shows the layer's reaction alone, while StartPart and the actions
// reported after it play the packaged part in order. Taps go in as pointer input, so canvases,
// raycasts and blockers all take part. SetUp needs the camera before the canvases that draw with
// it, and the layer is initialised after the managers have started.
constexpr double kFrame = 1.0 / 60;
// On the 1080 x 1920 canvas from its centre, and where that is on the screen.
constexpr engine::Vec2 kTargetPos{250, -500};
constexpr engine::Vec2 kTargetSize{300, 140};
// The screen's centre plus the canvas offset, one pixel to a canvas unit: 540 + 250 = 790 and 960
// - 500 = 460. It has to follow kTargetPos, or taps miss the target.
constexpr engine::Vec2 kTargetOnScreen{540 + 250, 960 - 500};
constexpr engine::Vec2 kOtherOnScreen{540 - 300, 960 + 400};

// Starts at 0 of 1, so a single tap completes the action.
Json Tap(const char* kind, const std::string& name) {
    return {{"Type", "ButtonClick"},
            {"TutorialButtonType", kind},
            {"ButtonName", name},
            {"ActionCount", 0},
            {"ActionCountTarget", 1}};
}
// A swipe from column 3, row 5 to row 6. The tests that report the swipe or place the hand use
// these same cells and have to change with them.
Json Blast() {
    return {{"Type", "BlastTiles"},
            {"BlastTilesData",
             {{"SelectedBlastTileIndexData", {{"ColumnIndex", 3}, {"RowIndex", 5}}},
              {"SwitchedBlastTileIndexData", {{"ColumnIndex", 3}, {"RowIndex", 6}}}}},
            {"HighlightedTileIndexDataList", Json::array()},
            {"ActionCount", 0},
            {"ActionCountTarget", 1}};
}

// Core: a wait that may be tapped away, a tap anywhere, a swipe, then a press of the target button.
std::vector<PartSpec> Parts() {
    // A step is a pair: the action that starts it and the one that completes it. The completing
    // action of one step is repeated as the start of the next, which is what chains the four.
    // Changing one half of such a pair alone would break the chain.
    return {{"Core",
             true,
             Default(),
             {{Default(), Wait(3)},
              {Wait(3), Tap("TutorialButton_FullScreen", "Any")},
              {Tap("TutorialButton_FullScreen", "Any"), Blast()},
              {Blast(), Click("Btn_Target")}}}};
}

// A bubble that only counts how often its typing was skipped.
class CountingInfoView : public TutorialInfoView {
public:
    int skips = 0;

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    // Lets a test tell a tap that reveals the text from one that ends the step, without a real
    // typing animation.
    void OnSkipTextAnimation() override { ++skips; }
    bool WantsUpdate() const override { return false; }
};

// Everything is off by default, so a test names just what its step turns on and {} is a step that
// shows no dim, blocker or hand. Designated initialisers must keep the order of these fields, so
// moving one breaks the tests that name several.
struct Look {
    bool overlay = false;
    float alpha = 0;
    bool uiBlocker = false;
    bool boardBlocker = false;
    bool hand = false;
    HandDirection direction = HandDirection::Down;
    bool allowSkip = false;
};

// Builds a running step by hand, with an active bubble in every case. The completing action tells
// the layer which button or tiles the step is about; it may be null for a step that is only about
// its looks.
TutorialStepDataPtr Step(TutorialActionDataPtr complete, const Look& look) {
    auto ui = std::make_shared<TutorialUIData>();
    auto info = std::make_shared<TutorialDefaultInfoData>();
    info->IsActive = true;
    info->AllowSkip = look.allowSkip;
    ui->InfoData = info;
    ui->OverlayData = std::make_shared<TutorialOverlayData>();
    ui->OverlayData->AllowShowOverlay = look.overlay;
    ui->OverlayData->OverlayAlpha = look.alpha;
    ui->ClickBlockerData.ActivateUIClickBlocker = look.uiBlocker;
    ui->ClickBlockerData.Activate2DClickBlocker = look.boardBlocker;
    ui->HandData = std::make_shared<TutorialHandData>();
    ui->HandData->AllowShow = look.hand;
    ui->HandData->Direction = look.direction;
    auto step =
        std::make_shared<TutorialStepData>(9, TutorialStepState::InProgress, nullptr, std::move(complete));
    // The looks travel in the step's config data, while the action sits on the step itself.
    step->ConfigData = std::make_shared<TutorialStepConfigData>(9, false, nullptr, ui);
    return step;
}

// Serves both as the action a step waits for and as the report that such a press happened, with
// one press needed.
std::shared_ptr<TutorialActionDataButtonClick> Press(TutorialButtonType kind, const std::string& name) {
    return std::make_shared<TutorialActionDataButtonClick>(kind, name, 0, 1);
}

class TutorialContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input and the event system are shared by all tests in the process, so a press left over
        // from an earlier test is cleared before this one taps.
        engine::Input::Reset();
        engine::EventSystem::current().Reset();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        engine::GameObject* cam = engine::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        // The size is half the view's height, so 19.2 world units cover 1920 pixels, 100 pixels to
        // a unit. A canvas offset of -500 is thus -5 in the world.
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);

        // The part has to be packaged before the data is loaded, and the managers start on the
        // loaded data.
        world.PackageTutorial(Parts());
        world.LoadData();
        world.StartManagers();

        // The scene's screen with the button a step waits for and another one.
        engine::GameObject* screen = RootCanvas("Screen", 0);
        target = ZButtonAt(screen, "Btn_Target", kTargetPos, kTargetSize, &targetClicks);
        ZButtonAt(screen, "Btn_Other", {-300, 400}, {200, 200}, &otherClicks);

        engine::GameObject* layer = RootCanvas("TutorialContainer", 0);
        // The layer asks this function for its bubble, which lets the test supply the counting one
        // and keep a pointer to it.
        container = TutorialContainer::Build(*layer, [this](engine::Transform* parent) {
            auto* rt = engine::RectTransform::Create("Info", parent);
            info = rt->gameObject().AddComponent<CountingInfoView>();
            return info;
        });
        container->Init();
        Frames(2);
    }
    void TearDown() override {
        // The layer is shut down here, while the world with its managers is still alive; the
        // fixture's members are destroyed later.
        container->DeInit();
        // The locator is held outside the fixture and the one set by the hand test refers to that
        // test's local variables. Left in place, it would reach into a finished test.
        TutorialHelper::ClearBoardTilePositionLocator();
    }

    // Draws through the main camera, which must already exist. The raycaster is what lets pointer
    // taps find the buttons on the canvas.
    static engine::GameObject* RootCanvas(const char* name, int order) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->UseTransform<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetSortingOrder(order);
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        return go;
    }
    // A framework button that reports its press to the tutorial, as the game's buttons do.
    framework::ZButton* ZButtonAt(engine::GameObject* canvas, const std::string& name, engine::Vec2 pos,
                                  engine::Vec2 size, int* clicks) {
        auto* rt = engine::RectTransform::Create(name, &canvas->transform());
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        auto* image = rt->gameObject().AddComponent<engine::Image>();
        auto* button = rt->gameObject().AddComponent<engine::Button>();
        button->targetGraphic = image;
        rt->gameObject().AddComponent<engine::Animator>();
        auto* zbutton = rt->gameObject().AddComponent<framework::ZButton>();
        zbutton->SetButton(button);
        // Keeps the pointer to the caller's counter, so the counter must live as long as the
        // button can be pressed.
        zbutton->AddOnClickListener([this, clicks, name] {
            ++*clicks;
            // Any press is reported under the button's name, so it also moves the packaged part on
            // if the running step waits for that button.
            world.Tutorial().InvokeStepAction(Press(TutorialButtonType::ZButton, name));
        });
        return zbutton;
    }

    // Raises the event directly, past the manager's own progress: the layer reacts as to a real
    // start, while the steps of the packaged part stay where they are.
    void Start(const TutorialStepDataPtr& step) {
        world.Tutorial().TutorialStepStartEvent.Raise(nullptr, {TutorialPartId::Core, step});
    }
    void Complete(const TutorialStepDataPtr& step) {
        world.Tutorial().TutorialStepCompleteEvent.Raise(nullptr, {TutorialPartId::Core, step});
    }
    static void Frames(int n) { engine::Application::Step(n, kFrame); }
    // The added half rounds to the nearest frame instead of cutting: 0.16 s is 9.6 frames and
    // gives 10.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // A tap where the player's finger lands, then the framework button's delayed click.
    static void TapAt(engine::Vec2 screen) {
        engine::InputInjector::Tap(screen);
        // Twelve frames are 0.2 s, long enough for the delayed click and far too short for a
        // three-second wait to run out.
        Frames(12);
    }

    engine::RectTransform* ButtonRect() const {
        return dynamic_cast<engine::RectTransform*>(&container->TutorialButton()->transform());
    }
    // Null counts as not active. It looks at the object's own flag, not at those of its parents.
    static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
    // Covers twice the screen around the middle of the screen.
    void ExpectCoversScreen(engine::RectTransform* rt) const {
        EXPECT_NEAR(rt->position().x, 0, 1e-4);
        EXPECT_NEAR(rt->position().y, 0, 1e-4);
        EXPECT_EQ(rt->sizeDelta(), (engine::Vec2{2160, 3840}));
    }
    // Covers what a step can put up apart from the hand and the bubble, so it serves both before a
    // step and after its completion.
    void ExpectIdle() const {
        EXPECT_FALSE(Active(&container->TutorialButton()->gameObject()));
        EXPECT_FALSE(Active(&container->TapToContinueButton()->gameObject()));
        EXPECT_FALSE(container->OverlayContainer()->IsShown());
        EXPECT_FALSE(Active(container->UIClickBlocker()));
        EXPECT_FALSE(Active(container->ClickBlocker2D()));
        EXPECT_EQ(container->ActionButton(), nullptr);
    }

    TutorialWorld world;
    TutorialContainer* container = nullptr;
    CountingInfoView* info = nullptr;
    framework::ZButton* target = nullptr;
    int targetClicks = 0;
    int otherClicks = 0;
};

TEST_F(TutorialContainerTest, AButtonStepPutsTheTutorialButtonOverItsTargetAndATapThereReachesTheRealButton) {
    ExpectIdle();
    // The blocker is needed for the tap beside the target: without it that tap would go to the
    // other button.
    const auto step = Step(Press(TutorialButtonType::ZButton, "Btn_Target"),
                           {.overlay = true, .alpha = 0.6f, .uiBlocker = true});
    Start(step);
    engine::RectTransform* rt = ButtonRect();
    ASSERT_TRUE(Active(&rt->gameObject()));
    // Both canvases draw with the same camera, so their world positions can be compared directly.
    const engine::Vec3 at = target->transform().position();
    EXPECT_NEAR(rt->position().x, at.x, 1e-4);
    EXPECT_NEAR(rt->position().y, at.y, 1e-4);
    EXPECT_EQ(rt->sizeDelta(), kTargetSize);
    EXPECT_EQ(container->ActionButton(), target->Button());

    // The blocker takes a tap beside the target; the one on it reaches the real button once.
    TapAt(kOtherOnScreen);
    EXPECT_EQ(otherClicks, 0);
    TapAt(kTargetOnScreen);
    // Exactly one: the tap must not count both for the tutorial button and for the real one below
    // it.
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(otherClicks, 0);

    Complete(step);
    ExpectIdle();
    // Idle again: the screen below takes its taps.
    TapAt(kOtherOnScreen);
    // The same tap that was swallowed during the step now arrives, which shows that the blocker
    // had held it back and that the point was right.
    EXPECT_EQ(otherClicks, 1);
}

// A screen overlay canvas has its world in pixels where the tutorial's is in the camera's units: the
// tutorial button still covers the target where it shows.
TEST_F(TutorialContainerTest, AButtonOnACanvasWithoutTheCameraGetsTheTutorialButtonWhereItShows) {
    engine::GameObject* popups = RootCanvas("Popups", 10);
    // Changed after RootCanvas has set the canvas up for the camera, so both the mode and the
    // camera have to be replaced.
    popups->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    popups->GetComponent<engine::Canvas>()->SetWorldCamera(nullptr);
    int popupClicks = 0;
    framework::ZButton* popupButton = ZButtonAt(popups, "Btn_Popup", {200, -300}, {240, 120}, &popupClicks);
    Frames(2);
    const auto step =
        Step(Press(TutorialButtonType::ZButton, "Btn_Popup"), {.overlay = true, .uiBlocker = true});
    Start(step);

    auto* theirs = dynamic_cast<engine::RectTransform*>(&popupButton->transform());
    // World positions on the two canvases have different units, so both rectangles are turned into
    // screen pixels first: the overlay canvas without a camera, the tutorial's through the main
    // one.
    const engine::Rect want = engine::RectTransformUtility::ScreenRect(*theirs, nullptr);
    const engine::Rect got = engine::RectTransformUtility::ScreenRect(*ButtonRect(), engine::Camera::main());
    EXPECT_NEAR(got.x, want.x, 0.5f);
    EXPECT_NEAR(got.y, want.y, 0.5f);
    EXPECT_NEAR(got.width, want.width, 0.5f);
    EXPECT_NEAR(got.height, want.height, 0.5f);
    // Taps the middle of the popup button as it shows on the screen, so the click proves that the
    // covering button passes it on.
    TapAt({want.x + want.width / 2, want.y + want.height / 2});
    EXPECT_EQ(popupClicks, 1);
    Complete(step);
}

TEST_F(TutorialContainerTest, AFullScreenButtonStepTakesATapAnywhereForTheNamedButton) {
    // No blocker is set, so it is the screen-wide tutorial button itself that keeps the tap from
    // the other button.
    Start(Step(Press(TutorialButtonType::ZButton_FullScreen, "Btn_Target"), {}));
    ExpectCoversScreen(ButtonRect());
    EXPECT_EQ(container->ActionButton(), target->Button());
    TapAt(kOtherOnScreen);
    EXPECT_EQ(targetClicks, 1) << "the tap anywhere acts as a tap on the named button";
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(TutorialContainerTest, ATutorialFullScreenStepTakesATapAnywhereAndReportsIt) {
    world.Tutorial().StartPart();
    // Ends the three-second wait without letting time pass, which starts the full-screen step. In
    // the state strings there is one letter per step, in playing order.
    world.Tutorial().SkipWaitDurationTutorialStep();
    ASSERT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW");
    ExpectCoversScreen(ButtonRect());
    // This step names no real button, so there is none to pass the tap on to; the tap itself is
    // reported to the tutorial.
    EXPECT_EQ(container->ActionButton(), nullptr);
    TapAt(kOtherOnScreen);
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CCIW") << "the step named Any takes the tap";
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(targetClicks, 0);
    // The step that follows is the swipe, which has no button to cover.
    EXPECT_FALSE(Active(&container->TutorialButton()->gameObject()));
}

TEST_F(TutorialContainerTest, AButtonThatIsNotOnScreenLeavesTheTutorialButtonOffAndWarns) {
    // The log may already hold such lines from other tests, so the general message is measured as
    // one more than before.
    const int before = TutorialWorld::LogLinesWith("Object is NULL!");
    Start(Step(Press(TutorialButtonType::ZButton, "Btn_Missing"), {}));
    EXPECT_FALSE(Active(&container->TutorialButton()->gameObject()));
    EXPECT_EQ(container->ActionButton(), nullptr);
    EXPECT_EQ(TutorialWorld::LogLinesWith(
                  "TutorialContainer: GetButtonActionObject: ButtonType: ZButton - ButtonName: Btn_Missing - "
                  "Object is NULL!"),
              1);
    EXPECT_EQ(TutorialWorld::LogLinesWith("Object is NULL!"), before + 1);
}

TEST_F(TutorialContainerTest, TapToContinueEndsAWaitAtOnceAndOtherwiseOnlyRevealsTheText) {
    world.Tutorial().StartPart();
    ASSERT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "IWWW");
    ASSERT_TRUE(Active(&container->TapToContinueButton()->gameObject()));
    // The tap takes 0.2 s of stepped time, so the step cannot have completed by waiting its three
    // seconds.
    TapAt(kTargetOnScreen);
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW") << "no three seconds' wait";
    // A tap that ends the wait does not also count as skipping the text.
    EXPECT_EQ(info->skips, 0);
    EXPECT_FALSE(Active(&container->TapToContinueButton()->gameObject()))
        << "the full-screen step that follows has no tap to continue";

    // A bubble that may be skipped on a step that waits for something else.
    const auto step = Step(Press(TutorialButtonType::ZButton, "Btn_Target"), {.allowSkip = true});
    // Started by hand over the running part, whose states must stay "CIWW" through the taps below.
    Start(step);
    ASSERT_TRUE(Active(&container->TapToContinueButton()->gameObject()));
    TapAt(kOtherOnScreen);
    TapAt(kOtherOnScreen);
    // Either tap asks the bubble to skip again, since the area stays up between them and does not
    // complete the step.
    EXPECT_EQ(info->skips, 2);
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW");
    EXPECT_TRUE(Active(&container->TapToContinueButton()->gameObject())) << "up until the step completes";
    Complete(step);
    EXPECT_FALSE(Active(&container->TapToContinueButton()->gameObject()));
}

TEST_F(TutorialContainerTest, TheDimAndTheBlockersFollowEachStepsData) {
    struct Case {
        Look look;
        bool dim;
        bool ui;
        bool board;
    };
    // The interface blocker and the board blocker are each off once while the other is on, so a
    // mix-up of the two would show. The last case keeps an alpha of 0.6 with the dim switched off:
    // the flag decides, not the alpha.
    const std::vector<Case> cases{
        {{.overlay = true, .alpha = 0.6f, .uiBlocker = true, .boardBlocker = true}, true, true, true},
        {{.overlay = true, .alpha = 0.4f, .uiBlocker = false, .boardBlocker = true}, true, false, true},
        {{.overlay = false, .alpha = 0.6f, .uiBlocker = true, .boardBlocker = false}, false, true, false},
    };
    // The board's input asks for the blocker at the cell under the finger.
    const std::uint32_t blockerMask = engine::LayerMask::GetMask({"InputBlocker"});
    // Sends a ray from the camera through the screen point and counts hits on the blocker's
    // physics layer alone, so other colliders do not matter.
    auto boardBlocked = [blockerMask](engine::Vec2 screen) {
        return !engine::Physics2D::GetRayIntersectionAll(engine::Camera::main()->ScreenPointToRay(screen),
                                                         engine::Physics2D::kInfinity, blockerMask)
                    .empty();
    };
    for (const Case& c : cases) {
        const auto step = Step(std::make_shared<TutorialActionDataWaitDuration>(false, 0, 3), c.look);
        Start(step);
        // Runs a frame so that the blocker is in place before rays are cast at it.
        Frames(1);
        EXPECT_EQ(container->OverlayContainer()->IsShown(), c.dim);
        if (c.dim) {
            EXPECT_FLOAT_EQ(container->OverlayContainer()->ImgOverlay()->color().a, c.look.alpha);
        }
        EXPECT_EQ(Active(container->UIClickBlocker()), c.ui);
        EXPECT_EQ(Active(container->ClickBlocker2D()), c.board);
        // The middle and two opposite corners, 30 pixels in from the edges, so a blocker that is
        // too small or off centre fails.
        for (engine::Vec2 p : {engine::Vec2{540, 960}, engine::Vec2{30, 30}, engine::Vec2{1050, 1890}})
            EXPECT_EQ(boardBlocked(p), c.board) << "at " << p.x << ", " << p.y;
        EXPECT_FALSE(Active(&container->TapToContinueButton()->gameObject())) << "a wait without tapping";
        Complete(step);
        ExpectIdle();
        EXPECT_FALSE(boardBlocked({540, 960}));
    }

    // Once every part is played the dim stays off whatever a step asks.
    world.Tutorial().StartPart();
    world.Tutorial().SkipWaitDurationTutorialStep();
    // From here the part is played to its end, one report for each step still open: the tap, the
    // swipe and the press of the target. They have to come in the order of Parts.
    world.Tutorial().InvokeStepAction(Press(TutorialButtonType::TutorialButton_FullScreen, ""));
    world.Tutorial().InvokeStepAction(TutorialHelper::CreateActionDataBlastTiles(3, 5, 3, 6));
    world.Tutorial().InvokeStepAction(Press(TutorialButtonType::ZButton, "Btn_Target"));
    // Makes sure the tutorial really is over; otherwise the missing dim below would prove nothing.
    ASSERT_FALSE(TutorialHelper::IsActive());
    Start(Step(nullptr, {.overlay = true, .alpha = 0.6f}));
    EXPECT_FALSE(container->OverlayContainer()->IsShown());
}

// [SECTION] The hand

TEST_F(TutorialContainerTest, TheHandTurnsToTheStepsDirectionAndPointsAtTheButton) {
    TutorialHandView* hand = container->HandView();
    struct Case {
        int direction;
        float angle;
    };
    // Pairs the direction's number with the turn in degrees. The value 7 gets the same turn of 0
    // as 1 does.
    for (const Case& c : std::vector<Case>{{0, 180}, {1, 0}, {2, 270}, {3, 90}, {7, 0}}) {
        Start(Step(Press(TutorialButtonType::ZButton, "Btn_Target"),
                   {.hand = true, .direction = static_cast<HandDirection>(c.direction)}));
        engine::GameObject* content = hand->Content();
        ASSERT_TRUE(Active(content));
        const engine::Vec3 euler = content->transform().localEulerAngles();
        // Brings the angle into 0 to 360 before comparing, so a turn reported as -90 is read as
        // 270.
        EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), c.angle, 1e-3) << "direction " << c.direction;
        EXPECT_NEAR(content->transform().position().x, target->transform().position().x, 1e-4);
        EXPECT_NEAR(content->transform().position().y, target->transform().position().y, 1e-4);
        // Holds for the later cases too: a new start begins the fade again from nothing, even with
        // the hand already up.
        EXPECT_FLOAT_EQ(hand->HandImage()->color().a, 0.0f) << "it fades in";
    }
    Seconds(0.15);
    EXPECT_GT(hand->HandImage()->color().a, 0.0f);
    // The wiggle waits for the fade: at 0.15 s the hand is partly visible and the move parameter
    // is still off. By 0.35 s the hand is opaque and moving.
    EXPECT_FALSE(hand->HandAnimator()->GetBool(TutorialHandView::MoveParameterName));
    Seconds(0.2);
    EXPECT_FLOAT_EQ(hand->HandImage()->color().a, 1.0f);
    EXPECT_TRUE(hand->HandAnimator()->GetBool(TutorialHandView::MoveParameterName));
    EXPECT_TRUE(hand->HandAnimator()->GetCurrentAnimatorStateInfo(0).IsName(TutorialHandView::MoveStateName));

    // A step with a button that is not there leaves the hand pointing where it was.
    Start(Step(Press(TutorialButtonType::ZButton, "Btn_Missing"), {.hand = true}));
    EXPECT_TRUE(Active(hand->Content()));
    // The hand is not started anew for the missing button, or its alpha would be back at 0.
    EXPECT_FLOAT_EQ(hand->HandImage()->color().a, 1.0f);
    // A step without the hand puts it away at once.
    Start(Step(Press(TutorialButtonType::ZButton, "Btn_Target"), {.hand = false}));
    EXPECT_FALSE(Active(hand->Content()));
    EXPECT_FALSE(
        hand->HandAnimator()->GetCurrentAnimatorStateInfo(0).IsName(TutorialHandView::MoveStateName));
}

TEST_F(TutorialContainerTest, TheHandCyclesFromTheFirstTileToTheSecondUntilThePartEnds) {
    // The board's cells one world unit apart; the switched cell may hold no tile.
    bool switchedHasTile = true;
    // Captures the flag by reference, so flipping it later takes effect without setting a new
    // locator. Cell 3, 5 lies at 3, -3 in the world and cell 3, 6 at 3, -2.
    TutorialHelper::UseBoardTilePositionLocator([&](int column, int row) -> std::optional<engine::Vec3> {
        if (row == 6 && !switchedHasTile)
            return std::nullopt;
        return engine::Vec3{static_cast<float>(column), static_cast<float>(row) - 8, 0};
    });
    world.Tutorial().StartPart();
    // The wait and the full-screen tap have to be done first, because the swipe's action data is
    // read from the step that is running.
    world.Tutorial().SkipWaitDurationTutorialStep();
    world.Tutorial().InvokeStepAction(Press(TutorialButtonType::TutorialButton_FullScreen, ""));
    ASSERT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CCIW");
    auto blast = TutorialHelper::GetCurrentStepActionData<TutorialActionDataBlastTiles>();
    ASSERT_TRUE(blast);

    TutorialHandView* hand = container->HandView();
    // Reads the hand's place at the moment of the call, so the checks follow it along its path.
    auto at = [hand] {
        const engine::Vec3 p = hand->Content()->transform().position();
        return engine::Vec2{p.x, p.y};
    };
    auto expectAt = [&](engine::Vec2 expected, const char* when) {
        EXPECT_NEAR(at().x, expected.x, 1e-3) << when;
        EXPECT_NEAR(at().y, expected.y, 1e-3) << when;
    };
    Start(Step(blast, {.hand = true, .direction = HandDirection::Up}));
    // One pass follows a cycle of about a second: faded in by 0.3 s, half way at 0.5, on the
    // second tile at 0.7, fading out at 0.85. The waits add up to 1.01 s, so the second pass
    // begins as the hand is back on the first tile.
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(Active(hand->Content()));
        expectAt({3, -3}, "fading in on the selected tile");
        Seconds(0.3);
        EXPECT_FLOAT_EQ(hand->HandImage()->color().a, 1.0f);
        Seconds(0.2);
        // The tolerance allows for the hand being a frame ahead or behind half way.
        EXPECT_NEAR(at().y, -2.5f, 0.05f) << "half way to the switched tile";
        Seconds(0.2);
        expectAt({3, -2}, "on the switched tile");
        Seconds(0.15);
        EXPECT_LT(hand->HandImage()->color().a, 1.0f) << "fading out";
        Seconds(0.16);
    }

    // One tile only: the hand fades in and out where it is, again and again.
    switchedHasTile = false;
    // Restarted so that the tiles are looked up again, now with none in the switched cell.
    Start(Step(blast, {.hand = true}));
    Seconds(0.3);
    expectAt({3, -3}, "in place");
    Seconds(0.3);
    // At 0.6 s a hand with two tiles would be well on its way to the second, so standing still
    // shows that it does not move.
    expectAt({3, -3}, "in place");
    Seconds(0.4);
    EXPECT_TRUE(Active(hand->Content())) << "back again";

    // The part's end puts it away at once, and nothing brings it back.
    switchedHasTile = true;
    Start(Step(blast, {.hand = true}));
    // Stops in the middle of the move, the point where a leftover animation would be most likely
    // to carry on.
    Seconds(0.5);
    world.Tutorial().TutorialPartCompletedEvent.Raise(nullptr, {TutorialPartId::Core});
    EXPECT_FALSE(Active(hand->Content()));
    EXPECT_FALSE(hand->IsMovingAcrossTiles());
    // Two seconds are about two cycles, enough for a cycle that still ran to bring the hand back.
    Seconds(2);
    EXPECT_FALSE(Active(hand->Content()));
}

}  // namespace
}  // namespace tutorialtest
