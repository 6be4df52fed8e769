// The game scene's tutorial bubbles over the real tutorial manager: a step's bubble pops in at its place
// typing its text as it comes, a tap to continue shows all of it, a second step at the same place
// keeps the bubble up and retypes, the booster bubble pops with its own words, and a step without a
// bubble, an unknown place or the end of a part shrinks the bubble away; a step mid-animation first
// finishes it.
#include <gmock/gmock.h>

#include <string>

#include "data/config/tutorial/TutorialInfoData.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/config/tutorial/TutorialUIData.h"
#include "data/tutorial/TutorialActionData.h"
#include "data/tutorial/TutorialPartData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ZMono.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/BoardLayout.h"
#include "presentation/common/tutorial/TutorialInfoController.h"
#include "presentation/common/widgets/TypewriterText.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameTutorialInfoView.h"
#include "support/managers/TutorialTestWorld.h"

namespace {

using Places = TutorialInfoUIPositionId;

// Wraps a bubble's info in the least a step needs to carry it: the info sits in the UI data, the
// UI data in the step's configuration, and both of the step's last two arguments stay null. The
// step takes shared ownership, so the info lives as long as the step does.
TutorialStepDataPtr Step(std::shared_ptr<TutorialInfoData> info) {
    auto ui = std::make_shared<TutorialUIData>();
    ui->InfoData = std::move(info);
    auto step = std::make_shared<TutorialStepData>(1, TutorialStepState::InProgress, nullptr, nullptr);
    step->ConfigData = std::make_shared<TutorialStepConfigData>(1, true, nullptr, ui);
    return step;
}

// The place is stored as given, without a check, so a test can also pass an id the game scene
// doesn't know. With active false the step still carries a place and words but asks for no bubble.
TutorialStepDataPtr Bubble(const char* place, const std::string& text, bool active = true) {
    auto info = std::make_shared<TutorialDefaultInfoData>();
    info->IsActive = active;
    info->PositionId = place;
    info->Info = text;
    return Step(info);
}

// Neither a place nor words are set: tests find this bubble by its fixed index, not by a position
// id.
TutorialStepDataPtr BoosterBubble() {
    auto info = std::make_shared<TutorialBoosterInfoData>();
    info->IsActive = true;
    return Step(info);
}

// Drives the controller only through the tutorial manager's events and reads the outcome from the
// view. Nothing animates unless a test steps frames, so checks made straight after Start see what
// the event handler itself did.
class GameTutorialBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        world.LoadData();
        world.StartManagers();
        engine::GameObject* root = engine::GameObject::Create("Tutorial");
        // The view hangs under a scene object; the fixture keeps a plain pointer to it for reading
        // and never deletes it.
        view = GameTutorialInfoView::Build(&root->transform());
        controller = ViewFactory::Controller<TutorialInfoController>(
            std::make_shared<TutorialInfoModelData>(), static_cast<TutorialInfoView*>(view));
        controller->Show();
        Frames(1);
    }
    void TearDown() override { controller->DeInit(); }

    // Raises the manager's event directly with a null sender, so a test can feed any step without
    // playing the tutorial up to it. The part is always Core, the same one PartEnds completes.
    void Start(const TutorialStepDataPtr& step) {
        world.Tutorial().TutorialStepStartEvent.Raise(nullptr, {TutorialPartId::Core, step});
    }
    void PartEnds() { world.Tutorial().TutorialPartCompletedEvent.Raise(nullptr, {TutorialPartId::Core}); }
    static void Frames(int n) { engine::Application::Step(n, 1.0 / 60); }
    // Adding a half before the cut rounds to the nearest frame, so a product just under a whole
    // number doesn't lose one: 0.35 s gives 21.5, cut to 21 frames.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    float Scale(const char* place) const {
        return view->GetContainer(TutorialInfoType::Default, place)->localScale().x;
    }
    // Turns the position id into the view's index; the booster bubble has an index of its own and
    // needs no lookup.
    bool Shown(const char* place) const { return view->IsShown(GameTutorialInfoView::PlaceIndexOf(place)); }
    bool BoosterShown() const { return view->IsShown(GameTutorialInfoView::BoosterPlace); }
    std::string Typed(const char* place) const { return view->GetTxtAnimator(place)->text(); }
    // Reads the text object's own active flag, whatever the state of its parents.
    bool TextShown(const char* place) const { return view->GetTxtAnimator(place)->gameObject().activeSelf(); }
    // Walks every place index, the booster's included, so a count of 1 also proves that no other
    // bubble is still shrinking.
    int ShownCount() const {
        int n = 0;
        for (int i = 0; i < GameTutorialInfoView::PlaceCount; ++i)
            n += view->IsShown(i) ? 1 : 0;
        return n;
    }

    tutorialtest::TutorialWorld world;
    GameTutorialInfoView* view = nullptr;
    // Declared after the world, so it is destroyed before it.
    std::unique_ptr<TutorialInfoController> controller;
};

TEST_F(GameTutorialBubbleTest, ABubblePopsInThenTypesAndATapToContinueShowsTheWholeText) {
    EXPECT_EQ(ShownCount(), 0);
    const std::string text = "Welcome to the races! Match tiles to push your horse on.";
    Start(Bubble(Places::Core_Gameplay_Top, text));
    EXPECT_TRUE(Shown(Places::Core_Gameplay_Top));
    EXPECT_EQ(Scale(Places::Core_Gameplay_Top), 0.0f);
    // The words come with the bubble: no empty bubble grows first.
    ASSERT_TRUE(TextShown(Places::Core_Gameplay_Top));
    Seconds(0.15);
    EXPECT_GT(Scale(Places::Core_Gameplay_Top), 0.0f);
    EXPECT_FALSE(Typed(Places::Core_Gameplay_Top).empty()) << "typing starts as the bubble pops in";
    // This makes 21 frames since the step began: long enough for the pop to be over, yet too short
    // for the 56 characters to be typed out.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(Places::Core_Gameplay_Top), 1.0f);
    const std::string partly = Typed(Places::Core_Gameplay_Top);
    EXPECT_FALSE(partly.empty());
    EXPECT_LT(partly.size(), text.size());
    // A search limited to position 0 returns 0 only if the whole text begins with the typed part.
    // An empty string would pass as well, which is why emptiness is ruled out first.
    EXPECT_EQ(text.rfind(partly, 0), 0u) << "letters come from the start";
    EXPECT_EQ(ShownCount(), 1);

    controller->SkipTextAnimation();
    EXPECT_EQ(Typed(Places::Core_Gameplay_Top), text);
}

TEST_F(GameTutorialBubbleTest, ASecondStepAtTheSamePlaceKeepsTheBubbleUpAndRetypesIt) {
    for (const char* place :
         {Places::Core_Gameplay_Bottom, Places::Core_GameEnd_Top, Places::Multiplier_Part}) {
        Start(Bubble(place, "First words."));
        Seconds(2);
        ASSERT_EQ(Typed(place), "First words.") << place;
        Start(Bubble(place, "Second words, typed again."));
        // No frame has run since the second step, so full scale and empty text show that the
        // handler clears the words at once and leaves the scale alone.
        EXPECT_FLOAT_EQ(Scale(place), 1.0f) << place << ": no second pop";
        EXPECT_EQ(Typed(place), "") << place;
        Frames(3);
        EXPECT_FALSE(Typed(place).empty()) << place << ": typing starts at once";
        Seconds(2);
        EXPECT_EQ(Typed(place), "Second words, typed again.");
        EXPECT_EQ(ShownCount(), 1);
        // Takes the bubble down, so the next place in the loop starts with none up.
        PartEnds();
        Seconds(0.35);
    }
}

TEST_F(GameTutorialBubbleTest, AStepAtAnotherPlaceSwapsTheBubblesAndTheBoosterBubbleHasItsOwnWords) {
    Start(Bubble(Places::Core_Gameplay_Top, "Here."));
    Seconds(1);
    Start(Bubble(Places::Core_Gameplay_Middle, "Down there."));
    EXPECT_TRUE(Shown(Places::Core_Gameplay_Middle));
    // The swap overlaps: the old bubble stays shown until its shrink ends, while the new one is
    // already up.
    EXPECT_TRUE(Shown(Places::Core_Gameplay_Top)) << "shrinking";
    Seconds(0.35);
    EXPECT_FALSE(Shown(Places::Core_Gameplay_Top));
    EXPECT_FALSE(TextShown(Places::Core_Gameplay_Top));
    // A hidden bubble rests at full scale, so scale alone can't tell whether it is up; Shown has
    // to be asked.
    EXPECT_FLOAT_EQ(Scale(Places::Core_Gameplay_Top), 1.0f) << "ready for its next pop";

    Start(BoosterBubble());
    EXPECT_TRUE(BoosterShown());
    Seconds(0.35);
    EXPECT_FALSE(Shown(Places::Core_Gameplay_Middle));
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_EQ(Typed(Places::Core_Gameplay_Middle), "Down there.") << "no text goes to another place";
    Start(BoosterBubble());
    EXPECT_FLOAT_EQ(view->ContainerAt(GameTutorialInfoView::BoosterPlace)->localScale().x, 1.0f)
        << "the booster bubble stays up";
}

TEST_F(GameTutorialBubbleTest, NoBubbleAnUnknownPlaceOrThePartsEndShrinkTheBubbleAway) {
    // The null step at the end stands for the part's end, which has no step to start; the loop
    // body raises the completion event for it instead.
    for (const TutorialStepDataPtr& away :
         {Bubble(Places::Core_Gameplay_Top, "Not shown.", false),
          Bubble("id_tutorial_info_position_lobby_top", "A lobby place."), TutorialStepDataPtr{}}) {
        Start(Bubble(Places::Core_Gameplay_Top, "Up there."));
        Seconds(1);
        ASSERT_TRUE(Shown(Places::Core_Gameplay_Top));
        if (away)
            Start(away);
        else
            PartEnds();
        Seconds(0.15);
        EXPECT_TRUE(Shown(Places::Core_Gameplay_Top));
        // Only a difference from full scale is asked for, so a shrink that first swells a little
        // would pass too.
        EXPECT_NE(Scale(Places::Core_Gameplay_Top), 1.0f) << "shrinking";
        Seconds(0.2);
        EXPECT_EQ(ShownCount(), 0);
    }
}

TEST_F(GameTutorialBubbleTest, AStepDuringAPopOrAShrinkFinishesThatFirst) {
    Start(Bubble(Places::Core_GameEnd_Top, "Well raced!"));
    // Six frames in, well before the 0.35 s by which the other tests expect a pop to be over.
    Seconds(0.1);
    // Mid-pop, the same place: the pop ends at once and only the text changes.
    Start(Bubble(Places::Core_GameEnd_Top, "Your standing decides the gold."));
    EXPECT_FLOAT_EQ(Scale(Places::Core_GameEnd_Top), 1.0f);
    Seconds(2);
    EXPECT_EQ(Typed(Places::Core_GameEnd_Top), "Your standing decides the gold.");

    // Mid-shrink, the same place again: the shrink ends, so the bubble pops in afresh.
    PartEnds();
    Seconds(0.1);
    Start(Bubble(Places::Core_GameEnd_Top, "Back again."));
    EXPECT_TRUE(Shown(Places::Core_GameEnd_Top));
    // Unlike the step that came mid-pop, this one starts from zero: a finished shrink leaves the
    // place hidden, so there is no bubble to keep up.
    EXPECT_EQ(Scale(Places::Core_GameEnd_Top), 0.0f);
    EXPECT_EQ(Typed(Places::Core_GameEnd_Top), "");
    Seconds(1.5);
    EXPECT_EQ(Typed(Places::Core_GameEnd_Top), "Back again.");
}

// The authored tutorial's swipe steps: the hand touches the first tile of the swipe and hangs below it
// when it points up (above it when it points down), a picture of 150 canvas pixels; the step's bubble
// stands clear of it on the 1080 x 1920 canvas. The tutorial's board has 7 x 7 cells.
TEST_F(GameTutorialBubbleTest, TheAuthoredSwipeStepsKeepTheirBubbleClearOfTheHand) {
    ITutorialPartProcessor* core = world.Tutorial().GetPartProcessor(TutorialPartId::Core);
    ASSERT_TRUE(core && core->PartData());
    constexpr float kHand = 150;
    constexpr int kCells = 7;
    // Counts the steps really compared; without it the test would pass even if the filter below
    // skipped them all.
    int checked = 0;
    for (const TutorialStepDataPtr& step : core->PartData()->StepDataList) {
        // A missing link anywhere gives a null pointer here rather than a crash, and the condition
        // below then skips the step. The casts also yield null for another kind of action or
        // bubble.
        const TutorialUIData* ui = step->ConfigData ? step->ConfigData->UIData.get() : nullptr;
        const auto* blast = dynamic_cast<const TutorialActionDataBlastTiles*>(step->ActionDataComplete.get());
        const auto* info = ui ? dynamic_cast<const TutorialDefaultInfoData*>(ui->InfoData.get()) : nullptr;
        if (!ui || !ui->HandData || !ui->HandData->AllowShow || !blast || !blast->BlastTilesData ||
            !blast->BlastTilesData->SelectedBlastTileIndexData || !info || !info->IsActive)
            continue;
        const auto& cell = *blast->BlastTilesData->SelectedBlastTileIndexData;
        const engine::Vec2 offset = presentation::BoardHelper::CellOffset(
            {presentation::BoardHelper::_defaultTileSize, presentation::BoardHelper::_defaultTileSize},
            cell.ColumnIndex + 1, cell.RowIndex + 1, {1, 1, 1}, kCells, kCells);
        // From board units to canvas pixels: 100 pixels a unit, measured from the canvas centre at
        // 540, 960, with y growing upwards. A tile at (-1, 2) units is touched at (440, 1160).
        const engine::Vec2 touch{
            540 + 100 * (BoardLayout::kBoardAreaPosition.x + BoardLayout::kBoardAreaScale * offset.x),
            960 + 100 * (BoardLayout::kBoardAreaPosition.y + BoardLayout::kBoardAreaScale * offset.y)};
        const bool up = ui->HandData->Direction == HandDirection::Up;
        // The rectangle starts at its lower left corner. For a touch at (440, 1160) it spans 365
        // to 515 across, and 1010 to 1160 in height when pointing up or 1160 to 1310 when pointing
        // down.
        const engine::Rect hand{touch.x - kHand / 2, up ? touch.y - kHand : touch.y, kHand, kHand};

        const auto* place = dynamic_cast<const engine::RectTransform*>(
            view->GetContainer(TutorialInfoType::Default, info->PositionId));
        ASSERT_NE(place, nullptr) << "step " << step->Id;
        // The anchored position is taken as the bubble's middle, measured from the canvas centre.
        // At (0, 300) with size 800 x 200 it covers 140 to 940 across and 1160 to 1360 in height.
        const engine::Vec2 at = place->anchoredPosition(), size = place->sizeDelta();
        const engine::Rect bubble{540 + at.x - size.x / 2, 960 + at.y - size.y / 2, size.x, size.y};
        EXPECT_FALSE(bubble.Overlaps(hand)) << "step " << step->Id << " (" << info->Info << ")";
        ++checked;
    }
    EXPECT_GE(checked, 3) << "the first swipe and both thunder steps";
}

}  // namespace
