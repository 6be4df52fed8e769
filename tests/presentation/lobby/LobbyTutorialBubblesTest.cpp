// The lobby's tutorial bubbles: a step's bubble pops in at its place and types its text once it is up,
// a tap shows the whole text, a second step at the same place only retypes, and a step without a lobby
// bubble or the end of a part puts the bubble away, emptied.
#include <gmock/gmock.h>

#include <string>

#include "LobbyTestWorld.h"
#include "data/config/tutorial/TutorialInfoData.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/ZMono.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/widgets/TypewriterText.h"
#include "presentation/lobby/tutorial/LobbyTutorialInfoView.h"

namespace lobbytest {
namespace {

// Plays the tutorial's part by hand: the tests build steps, raise the manager's start and
// completed events, then advance the lobby by fixed times and read the bubble's scale, text and
// visibility in between. The times matter, because each check looks at one moment of a pop, a
// shrink or the typing, and 0.35 seconds is taken as enough for a pop or a shrink to end. The last
// test uses the shipped steps instead and compares screen rectangles, so it checks layout rather
// than timing.
constexpr const char* kMiddle = "id_tutorial_info_position_lobby_middle";
constexpr const char* kTop = "id_tutorial_info_position_lobby_top";

// Nests the info where a running step carries it: step, then config, then UI data. The other
// config arguments are the same for every step, so only the info decides what the bubbles do.
TutorialStepDataPtr Step(std::shared_ptr<TutorialInfoData> info) {
    auto ui = std::make_shared<TutorialUIData>();
    ui->InfoData = std::move(info);
    auto step = std::make_shared<TutorialStepData>(1, TutorialStepState::InProgress, nullptr, nullptr);
    step->ConfigData = std::make_shared<TutorialStepConfigData>(1, true, nullptr, ui);
    return step;
}

// With active false the step still has a valid place and text, so a bubble that stays away can
// only be due to the flag.
TutorialStepDataPtr Bubble(const char* place, const std::string& text, bool active = true) {
    auto info = std::make_shared<TutorialDefaultInfoData>();
    info->IsActive = active;
    info->PositionId = place;
    info->Info = text;
    return Step(info);
}

class LobbyTutorialBubblesTest : public ::testing::Test {
protected:
    // The bubbles belong to the opened lobby's view, so they are fetched after Open. A failed
    // assertion in SetUp keeps the test body from running, so the tests use the pointer unchecked.
    void SetUp() override {
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        lobby.Open();
        lobby.Frames(2);
        bubbles = lobby.view->TutorialInfoView();
        ASSERT_TRUE(bubbles);
    }
    // No frame runs in here, so what a test reads straight afterwards is what the event's handlers
    // did during Raise.
    void Start(const TutorialStepDataPtr& step) {
        lobby.Managers().Tutorial()->TutorialStepStartEvent.Raise(nullptr,
                                                                  {TutorialPartId::HorseCondition, step});
    }
    float Scale(const char* place) const { return bubbles->Container(place)->localScale().x; }
    // Visibility is asked by index while containers and texts are asked by id, hence the
    // conversion.
    bool Shown(const char* place) const {
        return bubbles->IsShown(LobbyTutorialInfoView::PlaceIndexOf(place));
    }
    std::string Typed(const char* place) const { return bubbles->Text(place)->text(); }
    // Reads the text object's own flag, which can be off while the bubble around it is already up.
    bool TextShown(const char* place) const { return bubbles->Text(place)->gameObject().activeSelf(); }

    LobbyWorld lobby;
    LobbyTutorialInfoView* bubbles = nullptr;
};

TEST_F(LobbyTutorialBubblesTest, ABubblePopsInThenTypesAndATapShowsTheWholeText) {
    const std::string text = "Spin the slot machine to win carrots.";
    Start(Bubble(kMiddle, text));
    EXPECT_TRUE(Shown(kMiddle));
    EXPECT_EQ(Scale(kMiddle), 0.0f);
    EXPECT_FALSE(TextShown(kMiddle));
    // Mid-pop: the scale has left 0 but the text is still held back. The next 0.2 seconds bring
    // the total to 0.35, when the scale must be exactly 1.
    lobby.Seconds(0.15);
    EXPECT_GT(Scale(kMiddle), 0.0f);
    EXPECT_FALSE(TextShown(kMiddle)) << "the text waits for the pop";
    lobby.Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(kMiddle), 1.0f);
    ASSERT_TRUE(TextShown(kMiddle));
    // The text has 37 characters, so after this wait between 1 and 36 of them must be there.
    lobby.Seconds(0.2);
    const std::string partly = Typed(kMiddle);
    EXPECT_FALSE(partly.empty());
    EXPECT_LT(partly.size(), text.size());
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. An empty string would match too, so the check that something was typed is needed.
    EXPECT_EQ(text.rfind(partly, 0), 0u) << "letters come from the start";
    // No other place shows.
    for (int i = 0; i < LobbyTutorialInfoView::PlaceCount; ++i)
        EXPECT_EQ(bubbles->IsShown(i), LobbyTutorialInfoView::PositionIds[i] == std::string(kMiddle));

    // Invokes the click directly and steps no frame, so the whole text has to be in place when the
    // handler returns.
    bubbles->TapArea(LobbyTutorialInfoView::PlaceIndexOf(kMiddle))->onClick.Invoke();
    EXPECT_EQ(Typed(kMiddle), text);
    EXPECT_FALSE(bubbles->Typewriter(kMiddle)->IsTyping());
}

TEST_F(LobbyTutorialBubblesTest, ASecondStepAtTheSamePlaceKeepsTheBubbleUpAndRetypes) {
    Start(Bubble(kMiddle, "First words."));
    lobby.Seconds(2);
    ASSERT_EQ(Typed(kMiddle), "First words.");
    Start(Bubble(kMiddle, "Second words, typed again."));
    EXPECT_FLOAT_EQ(Scale(kMiddle), 1.0f) << "no second pop";
    EXPECT_EQ(Typed(kMiddle), "");
    // Three frames are far less than a pop takes, so letters here prove that the retype does not
    // wait for one.
    lobby.Frames(3);
    EXPECT_FALSE(Typed(kMiddle).empty()) << "typing starts at once";
    lobby.Seconds(2);
    EXPECT_EQ(Typed(kMiddle), "Second words, typed again.");
}

TEST_F(LobbyTutorialBubblesTest, AStepAtAnotherPlaceSwapsTheBubblesAndOneWithoutALobbyBubbleHidesThem) {
    Start(Bubble(kMiddle, "Here."));
    lobby.Seconds(1);
    Start(Bubble(kTop, "Up there."));
    EXPECT_TRUE(Shown(kTop));
    lobby.Seconds(0.35);
    EXPECT_FALSE(Shown(kMiddle));
    EXPECT_EQ(Typed(kMiddle), "");
    EXPECT_FLOAT_EQ(Scale(kMiddle), 1.0f) << "ready for its next pop";

    // Three ways to have no lobby bubble: the info is switched off, it is of another type, or its
    // place is not one of the lobby's.
    for (const TutorialStepDataPtr& step :
         {Bubble(kTop, "Not shown.", false), Step(std::make_shared<TutorialBoosterInfoData>()),
          Bubble("id_tutorial_info_position_core_gameplay_top", "Game scene place.")}) {
        // Each round first puts the top bubble up again, since the round before hid it; otherwise
        // the hidden check would pass without anything having been put away.
        Start(Bubble(kTop, "Up there."));
        lobby.Seconds(1);
        ASSERT_TRUE(Shown(kTop));
        Start(step);
        lobby.Seconds(0.35);
        for (int i = 0; i < LobbyTutorialInfoView::PlaceCount; ++i)
            EXPECT_FALSE(bubbles->IsShown(i));
    }
}

TEST_F(LobbyTutorialBubblesTest, APartsEndShrinksTheBubbleAwayAndAStepMidShrinkFinishesItFirst) {
    Start(Bubble(kMiddle, "Bye soon."));
    lobby.Seconds(1);
    lobby.Managers().Tutorial()->TutorialPartCompletedEvent.Raise(nullptr, {TutorialPartId::HorseCondition});
    lobby.Seconds(0.15);
    EXPECT_TRUE(Shown(kMiddle));
    // Only asks that the scale has left 1, so a shrink that swells a little first passes as well.
    EXPECT_NE(Scale(kMiddle), 1.0f) << "shrinking";
    // Half hidden: the new step first ends the shrink, so this place pops in afresh and empty.
    Start(Bubble(kMiddle, "Back again."));
    // Unlike a step reaching a bubble that is fully up, which stays at scale 1, this one starts
    // again from 0.
    EXPECT_TRUE(Shown(kMiddle));
    EXPECT_EQ(Scale(kMiddle), 0.0f);
    EXPECT_EQ(Typed(kMiddle), "");
    lobby.Seconds(1.5);
    EXPECT_EQ(Typed(kMiddle), "Back again.");

    lobby.Managers().Tutorial()->TutorialPartCompletedEvent.Raise(nullptr, {TutorialPartId::HorseCondition});
    lobby.Seconds(0.35);
    EXPECT_FALSE(Shown(kMiddle));
    EXPECT_EQ(Typed(kMiddle), "");
    // The text object must be off again as well, because the next pop starts with its text hidden.
    EXPECT_FALSE(TextShown(kMiddle));
}

// The tutorial's own dim, blockers and bubbles, as against the lobby's objects it lifts.
bool InTutorialLayer(const engine::Transform& transform) {
    // Starts at the transform itself, so the container counts as part of its own layer, and ends
    // after the root, whose parent is null.
    for (const engine::Transform* t = &transform; t; t = t->parent())
        if (t->gameObject().name() == "TutorialContainer")
            return true;
    return false;
}

// Each lesson step of the shipped tutorial that lifts something above the dim puts its bubble where that
// thing stays in sight, on the page the step runs on.
TEST(LobbyTutorialBubblePlacesTest, EveryLessonBubbleLeavesWhatItsStepLiftsInSight) {
    struct Case {
        TutorialPartId part;
        int step;  // from 1
        LobbyMenu page;
    };
    using P = TutorialPartId;
    // A fixed list: a shipped step that newly lifts something is checked only once it is added
    // here, with the page it runs on.
    const Case cases[] = {
        {P::StoreFreeReward, 1, LobbyMenu::Home},    {P::StoreFreeReward, 3, LobbyMenu::Store},
        {P::StoreHorsePurchase, 2, LobbyMenu::Home}, {P::StoreHorsePurchase, 4, LobbyMenu::Store},
        {P::HorseCondition, 2, LobbyMenu::Home},     {P::HorseCondition, 4, LobbyMenu::Horse},
        {P::HorseCondition, 5, LobbyMenu::Horse},    {P::HorseCondition, 6, LobbyMenu::Horse},
        {P::HorseCondition, 8, LobbyMenu::Horse},    {P::HorseCondition, 9, LobbyMenu::Horse},
        {P::IntroduceDerby, 1, LobbyMenu::Horse},    {P::IntroduceDerby, 3, LobbyMenu::Home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.part)) + "/" + std::to_string(c.step));
        // Created only when none is there, as an earlier round or test may have left one behind.
        if (!framework::ZMono::Instance())
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        // Declared inside the loop, so each case gets a lobby of its own and drops it before the
        // next.
        LobbyWorld lobby;
        // The lessons are over, so only the step raised here says what is lifted and where it is told.
        for (P part : {P::StoreFreeReward, P::StoreHorsePurchase, P::HorseCondition, P::IntroduceDerby,
                       P::IntroduceMultiplier})
            RepositoryContainer::Instance().Tutorial()->GetPartData(part)->SetState(
                TutorialPartState::Complete);
        lobby.Open(c.page);
        lobby.Settle();
        const auto part = RepositoryContainer::Instance().Tutorial()->GetPartData(c.part);
        ASSERT_TRUE(part);
        // Guards the index below: step 9 needs at least nine entries and reads index 8.
        ASSERT_GE(part->StepDataList.size(), static_cast<std::size_t>(c.step));
        const TutorialStepDataPtr step = part->StepDataList[c.step - 1];
        // Raising the event by hand does not go through the manager's own start of a step, so the
        // state is set here first.
        step->State = TutorialStepState::InProgress;
        lobby.Managers().Tutorial()->TutorialStepStartEvent.Raise(nullptr, {c.part, step});
        // Long enough for the pop to end, so the bubble is measured at full size.
        lobby.Seconds(1);

        LobbyTutorialInfoView* bubbles = lobby.view->TutorialInfoView();
        ASSERT_TRUE(bubbles);
        // Stays null when no place shows or the container is no RectTransform; the assertion after
        // the loop catches both.
        const engine::RectTransform* bubble = nullptr;
        for (int i = 0; i < LobbyTutorialInfoView::PlaceCount; ++i)
            if (bubbles->IsShown(i))
                bubble = dynamic_cast<const engine::RectTransform*>(
                    bubbles->Container(LobbyTutorialInfoView::PositionIds[i]));
        ASSERT_TRUE(bubble) << "the step tells its lesson in a bubble";
        const engine::Rect told = engine::RectTransformUtility::ScreenRect(*bubble, engine::Camera::main());
        int lifted = 0;
        for (engine::Canvas* canvas : engine::GameObject::FindObjectsOfType<engine::Canvas>()) {
            // A lifted object is known by a canvas that overrides its sorting on the tutorial's
            // layer; the tutorial's own canvases there are left out.
            if (!canvas->overrideSorting() || canvas->sortingLayerName() != "Tutorial" ||
                InTutorialLayer(canvas->transform()))
                continue;
            const auto* rt = dynamic_cast<const engine::RectTransform*>(&canvas->transform());
            if (!rt)
                continue;
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(*rt, engine::Camera::main());
            // On a screen 1000 wide, objects spanning -400 to 0 or 1000 to 1400 are skipped, while
            // one from -10 to 50 counts.
            if (r.xMax() <= 0 || r.xMin() >= static_cast<float>(engine::Screen::width()))
                continue;  // on another page
            ++lifted;
            EXPECT_FALSE(r.Overlaps(told)) << canvas->gameObject().name() << " lies under the bubble " << r.y
                                           << ".." << r.yMax() << " vs " << told.y << ".." << told.yMax();
        }
        // Without this count the case would pass when nothing was lifted and no overlap was ever
        // tested.
        EXPECT_GT(lifted, 0) << "the step lifts something on this page";
    }
}

}  // namespace
}  // namespace lobbytest
