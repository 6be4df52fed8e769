// The slot machine on the horse page over the real managers, on stepped frames: too little energy opens
// the energy offer and spends nothing; an accepted spin counts the energy down at once, stops the reels
// one by one on the drawn symbols (the drawn one in the middle), shows the prize and ends half a second
// later; the stake cycles and drops to what the player can still pay; the countdown; and a machine shown
// again keeps nine symbols per reel; during the horse-condition lesson, what its steps point at.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/horse/HorseItemData.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/core/ZMono.h"
#include "managers/horse/HorseManager.h"
#include "managers/slot/SlotCalculator.h"
#include "managers/slot/SlotManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/slot/ReelItemUI.h"
#include "presentation/lobby/slot/ReelSymbolItemUI.h"
#include "presentation/lobby/slot/SlotController.h"
#include "support/framework/LogLines.h"

namespace lobbytest {
namespace {

// Draws that pick the first and the last result of every form's odds.
constexpr double kCarrotsDraw = 0.0;
constexpr double kLoseDraw = 0.9999;

class SlotViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!framework::ZMono::Instance())
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        Draw(kCarrotsDraw);
        // Past the horse-condition lesson, whose spins show its own fixed reels.
        RepositoryContainer::Instance()
            .Tutorial()
            ->GetPartData(TutorialPartId::HorseCondition)
            ->SetState(TutorialPartState::Complete);
        SetCarrots(0);
    }
    void TearDown() override { SlotCalculator::UseDrawSource(nullptr); }

    void SetCarrots(int value) {
        for (const auto& condition : lobby.Managers().Horse()->ActiveHorseData()->HorseConditionDataList)
            if (condition && condition->Condition == HorseConditionType::Carrot)
                condition->Value = value < 0 ? static_cast<int>(condition->ValueLimit.Max) : value;
    }
    static void Draw(double value) {
        SlotCalculator::UseDrawSource([value] { return value; });
    }
    // The lobby on the horse page with this much slot energy.
    void Open(int energy) {
        lobby.Managers().Energy()->UpdateEnergy(EnergyType::Slot, energy, false);
        lobby.Open(LobbyMenu::Horse);
        lobby.Settle();
        completed = 0;
        _completed = Slot().SlotSpinAnimationCompleteEvent.Subscribe(
            [this](const void*, const framework::ZEventArgs&) { ++completed; });
    }
    // The lobby built again over this much slot energy, as on the next visit.
    void Reopen(int energy) {
        if (!lobby.controller) {
            Open(energy);
            return;
        }
        lobby.controller->DeInit();
        lobby.controller.reset();
        engine::GameObject::Destroy(&lobby.view->gameObject());
        lobby.Frames(1);
        lobby.Managers().Energy()->UpdateEnergy(EnergyType::Slot, energy, false);
        lobby.view = LobbyTemplates::BuildLobbyView();
        lobby.controller =
            LobbyMvc::Initialize<LobbyController, LobbyModel>(std::make_shared<LobbyModelData>(), lobby.view);
        lobby.controller->Show();
        lobby.Frames(2);
    }
    SlotController& Slot() { return *lobby.controller->MenuContainer()->SlotController(); }
    SlotView& View() { return *Slot().View(); }
    int Energy() { return lobby.Managers().Energy()->GetEnergyData(EnergyType::Slot)->Value; }
    const SlotData& Machine() { return *lobby.Managers().Slot()->CurrentSlotData; }

    // A tap on the button, stepped until its delayed click has run.
    void Press(framework::ZButton* button) {
        ASSERT_TRUE(button);
        lobby.Frames(1);
        button->Button()->onClick.Invoke();
        while (button->IsClickPending())
            lobby.Frames(1);
    }

    // What the reel shows in its window, from the top down.
    static std::vector<SlotReelType> Window(const ReelItemUI& reel) {
        std::vector<const ReelSymbolItemUI*> shown;
        for (const ReelSymbolItemUI* symbol : reel.Symbols())
            if (reel.ShownType(*symbol))
                shown.push_back(symbol);
        std::sort(shown.begin(), shown.end(),
                  [](auto* a, auto* b) { return a->transform().position().y > b->transform().position().y; });
        std::vector<SlotReelType> types;
        for (const ReelSymbolItemUI* symbol : shown)
            types.push_back(*reel.ShownType(*symbol));
        return types;
    }
    // At rest on t: t - 1, t + 1, t, t - 1, t + 1 from the top, the drawn symbol in the middle.
    static std::vector<SlotReelType> RestingOn(SlotReelType t) {
        auto at = [t](int offset) {
            return static_cast<SlotReelType>((static_cast<int>(t) + offset + 3) % 3);
        };
        return {at(-1), at(1), t, at(-1), at(1)};
    }

    // A reel just built, before any spin.
    static std::vector<SlotReelType> Fresh() {
        return {SlotReelType::Carrot, SlotReelType::Energy, SlotReelType::SoftCurrency, SlotReelType::Carrot,
                SlotReelType::Energy};
    }

    LobbyWorld lobby;
    int completed = 0;

private:
    framework::ZEventSubscription _completed;
};

TEST_F(SlotViewTest, TooLittleEnergyForTheStakeOpensTheEnergyOfferAndSpendsNothing) {
    Open(0);
    EXPECT_TRUE(View().IsPrepareDisabledLook());
    const int offers = testing_support::KeptLinesWith("NotEnoughResourcePopup");
    const auto reels = Machine().SlotReelData.SlotReelTypeList;
    Press(View().PrepareButton());
    lobby.Seconds(3.5);
    EXPECT_EQ(Energy(), 0);
    EXPECT_FALSE(View().IsSpinning());
    EXPECT_EQ(Machine().SlotReelData.SlotReelTypeList, reels);
    EXPECT_EQ(View().EnergyProgressText(), "0/10");
    EXPECT_EQ(View().MultiplierText(), "x1");
    EXPECT_FALSE(View().IsRewardShown());
    EXPECT_EQ(completed, 0);
    EXPECT_GT(testing_support::KeptLinesWith("NotEnoughResourcePopup"), offers);
}

TEST_F(SlotViewTest, ASpinCountsDownAtOnceStopsTheReelsInTurnOnTheDrawShowsThePrizeAndEnds) {
    Open(10);
    EXPECT_EQ(View().EnergyProgressText(), "10/10");
    EXPECT_FALSE(View().IsRemainingTimeShown());
    for (ReelItemUI* reel : View().Reels())
        EXPECT_EQ(Window(*reel), Fresh()) << "a fresh reel";
    Press(View().PrepareButton());
    ASSERT_TRUE(View().IsSpinning());
    EXPECT_EQ(Energy(), 9);
    const std::vector<SlotReelType> drawn = Machine().SlotReelData.SlotReelTypeList;
    ASSERT_EQ(drawn.size(), 3u);
    ASSERT_EQ(Machine().SlotReelData.SlotResultType, SlotResultType::HorseCondition);

    // The energy display counts down in the first second; the countdown appears at the full refill time.
    lobby.Seconds(1.0);
    EXPECT_EQ(View().EnergyProgressText(), "9/10");
    EXPECT_FLOAT_EQ(View().EnergySlider()->value(), 9);
    EXPECT_TRUE(View().IsRemainingTimeShown());

    // Reel k stops 1.0 + 0.5 k seconds after the press.
    const std::vector<ReelItemUI*>& reels = View().Reels();
    struct Stop {
        double at;
        int stopped;
    };
    double now = 1.0;
    for (const Stop& stop :
         {Stop{1.45, 0}, Stop{1.55, 1}, Stop{1.95, 1}, Stop{2.05, 2}, Stop{2.45, 2}, Stop{2.55, 3}}) {
        lobby.Seconds(stop.at - now);
        now = stop.at;
        SCOPED_TRACE(stop.at);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(reels[static_cast<std::size_t>(k)]->IsSpinning(), k >= stop.stopped) << "reel " << k;
            if (k < stop.stopped) {
                EXPECT_EQ(Window(*reels[static_cast<std::size_t>(k)]),
                          RestingOn(drawn[static_cast<std::size_t>(k)]));
            }
        }
        // The prize shows with the last reel.
        EXPECT_EQ(View().IsRewardShown(), stop.stopped == 3);
        EXPECT_EQ(completed, 0);
    }
    // Ten carrots at the first stake.
    EXPECT_EQ(Machine().SlotRewardValue, 10);
    EXPECT_EQ(View().RewardText(), "10");
    EXPECT_EQ(View().RewardFace(), drawn.front());
    EXPECT_FALSE(View().PrepareButton()->Button()->interactable());

    // The end, half a second after the last reel: the event, and the button takes clicks again.
    lobby.Seconds(0.4);
    EXPECT_EQ(completed, 0);
    lobby.Seconds(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(View().IsSpinning());
    EXPECT_TRUE(View().PrepareButton()->Button()->interactable());
    // The prize panel goes at 1.5 times the last reel's time.
    lobby.Seconds(1.0);
    EXPECT_FALSE(View().IsRewardShown());
}

TEST_F(SlotViewTest, APrizeOfNothingReadsMaxAndALosingSpinShowsGold) {
    struct Case {
        const char* name;
        double draw;
        bool carrotsFull;
        SlotReelType face;
        bool max;
    };
    for (const Case& c : {Case{"carrots for a full horse", kCarrotsDraw, true, SlotReelType::Carrot, true},
                          Case{"a losing spin", kLoseDraw, false, SlotReelType::SoftCurrency, false}}) {
        SCOPED_TRACE(c.name);
        Draw(c.draw);
        SetCarrots(c.carrotsFull ? -1 : 0);
        if (!lobby.controller)
            Open(10);
        Press(View().PrepareButton());
        lobby.Seconds(2.55);
        ASSERT_TRUE(View().IsRewardShown());
        EXPECT_EQ(View().RewardText(), c.max ? "MAX " : std::to_string(Machine().SlotRewardValue));
        EXPECT_EQ(View().RewardFace(), c.face);
        lobby.Seconds(1.5);
        EXPECT_FALSE(View().IsSpinning());
    }
}

TEST_F(SlotViewTest, TheStakeCyclesThroughEveryEntryAndAfterASpinDropsToTheLargestAffordable) {
    // The stakes are 1, 3 and 5.
    struct Case {
        int energy, presses;
        std::string chosen;
        bool disabledLook;
        std::string afterSpin;
    };
    for (const Case& c :
         {Case{8, 2, "x5", false, "x3"}, Case{6, 2, "x5", false, "x1"}, Case{4, 1, "x3", false, "x1"},
          Case{1, 0, "x1", false, "x1"}, Case{2, 1, "x3", true, "x3"}, Case{9, 3, "x1", false, "x1"}}) {
        SCOPED_TRACE(c.energy * 10 + c.presses);
        Reopen(c.energy);
        for (int i = 0; i < c.presses; ++i)
            Press(View().ChangeMultiplierButton());
        EXPECT_EQ(View().MultiplierText(), c.chosen);
        EXPECT_EQ(View().IsPrepareDisabledLook(), c.disabledLook);
        Press(View().PrepareButton());
        lobby.Seconds(3.1);
        // An unaffordable stake spends nothing and keeps the choice; the first stake always stays.
        EXPECT_EQ(View().MultiplierText(), c.afterSpin);
    }
}

TEST_F(SlotViewTest, TheCountdownCountsOneSecondOnAndSnapsAJump) {
    // Full energy: the heartbeat leaves the countdown alone.
    Open(10);
    struct Case {
        int seconds;
        std::string text;
    };
    for (const Case& c : {Case{299, "4m 59s"}, Case{59, "59s"}, Case{0, "0s"}, Case{-1, ""}})
        EXPECT_EQ(SlotView::RemainingTimeTextOf(c.seconds), c.text) << c.seconds;
    View().CountRemainingTime(300);
    lobby.Frames(1);
    EXPECT_EQ(View().RemainingTimeText(), "5m 0s");
    View().CountRemainingTime(299);
    lobby.Frames(1);
    EXPECT_EQ(View().RemainingTimeText(), "5m 0s");
    lobby.Seconds(1.0);
    EXPECT_EQ(View().RemainingTimeText(), "4m 59s");
    // A refill restarts the clock: the text jumps at once.
    View().CountRemainingTime(600);
    EXPECT_EQ(View().RemainingTimeText(), "10m 0s");
}

TEST_F(SlotViewTest, AMachineShownAgainKeepsNineSymbolsOnEveryReel) {
    Open(10);
    for (int visit = 0; visit < 3; ++visit) {
        Slot().Hide();
        Slot().Show();
        lobby.Frames(1);
    }
    for (ReelItemUI* reel : View().Reels()) {
        EXPECT_EQ(reel->ReelItemContainer()->childCount(), ReelItemUI::CURRENT_CIRCLE_PIECE);
        EXPECT_EQ(reel->Symbols().size(), 9u);
        EXPECT_EQ(Window(*reel), Fresh());
    }
}

// ---- The horse-condition lesson -------------------------------------------------------------------------

// A step that highlights these objects.
TutorialStepStartEventArgs HighlightStep(std::vector<TutorialHighlightObjectType> highlighted) {
    auto ui = std::make_shared<TutorialUIData>();
    ui->HighlightData = std::make_shared<TutorialHighlightData>();
    ui->HighlightData->ObjectTypeList = std::move(highlighted);
    auto step = std::make_shared<TutorialStepData>(1, TutorialStepState::InProgress, nullptr, nullptr);
    step->ConfigData = std::make_shared<TutorialStepConfigData>(1, true, nullptr, ui);
    return {TutorialPartId::HorseCondition, step};
}

class SlotLessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open(LobbyMenu::Horse);
        lobby.Settle();
    }
    SlotView& View() { return *lobby.controller->MenuContainer()->SlotController()->View(); }
    // Lifted above the lesson's dim: a sorting canvas of its own on the tutorial's layer.
    static bool Raised(engine::GameObject& object) {
        engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
        return canvas && !canvas->IsDestroyRequested() && canvas->overrideSorting() &&
               canvas->sortingLayerName() == "Tutorial" && canvas->sortingOrder() == 100;
    }
    std::vector<bool> RaisedParts() {
        engine::GameObject* machine = engine::GameObject::Find("SlotContainer");
        engine::GameObject* energy = engine::GameObject::Find("EnergyProgressContainer");
        return {machine && Raised(*machine), energy && Raised(*energy),
                Raised(View().PrepareButton()->gameObject())};
    }

    LobbyWorld lobby;
};

TEST_F(SlotLessonTest, TheLessonFindsTheSpinButtonByNameAndLiftsWhatItsStepsPointAt) {
    ASSERT_FALSE(TutorialHelper::IsPartComplete(TutorialPartId::HorseCondition));
    EXPECT_EQ(View().PrepareButton()->gameObject().name(), "Btn_Horse_Condition_Slot_Prepare");
    using T = TutorialHighlightObjectType;
    struct Case {
        std::vector<T> highlighted;
        std::vector<bool> raised;  // machine, energy, spin button
    };
    TutorialManager& tutorial = *lobby.Managers().Tutorial();
    for (const Case& c : {Case{{T::HorseConditionSlotContainer}, {true, false, false}},
                          Case{{T::HorseConditionEnergyProgressContainer, T::HorseConditionSlotPrepareButton},
                               {false, true, true}},
                          Case{{T::HomeMenuBarItemView}, {false, false, false}},
                          Case{{T::HorseConditionSlotPrepareButton}, {false, false, true}}}) {
        SCOPED_TRACE(c.highlighted.size());
        tutorial.TutorialStepStartEvent.Raise(nullptr, HighlightStep(c.highlighted));
        lobby.Frames(1);
        EXPECT_EQ(RaisedParts(), c.raised);
    }
    // Any step's end puts everything back.
    tutorial.TutorialStepCompleteEvent.Raise(nullptr,
                                             TutorialStepCompleteEventArgs{TutorialPartId::Core, nullptr});
    lobby.Frames(1);
    EXPECT_EQ(RaisedParts(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace lobbytest
