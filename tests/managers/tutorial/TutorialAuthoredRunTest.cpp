// The authored tutorial, driven only by the actions its steps ask for, as the views, the popup manager
// and the timer report them: from the first launch to all six parts complete, with the saves; and the
// store tutorial brought in line with a lobby that already shows the store.
#include <gmock/gmock.h>

#include <set>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/FeatureType.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/profile/ProfileData.h"
#include "managers/derby/DerbyManager.h"
#include "managers/profile/ProfileManager.h"
#include "support/managers/TutorialTestWorld.h"

namespace tutorialtest {
namespace {

class TutorialAuthoredRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.LoadData();
        world.StartManagers();
        world.HostPopups();
    }

    // What a player's screen would report for this action.
    void Deliver(const TutorialActionDataPtr& action) {
        PopupManager& popups = world.Popups();
        switch (action->Type) {
            case TutorialActionType::WaitDuration:
                world.StepSeconds(action->ActionCountTarget);
                break;
            case TutorialActionType::PopupShow: {
                const std::string name = static_cast<const TutorialActionDataPopupShow&>(*action).PopupName;
                if (popups.IsPopupOpen(name))
                    popups.Hide(name);
                if (name == PopupName::PLAYLEVEL_POPUP_NAME)
                    world.Container().Derby()->ShowPlayLevelPopup(framework::PopupType::Modal,
                                                                  ConfigRepositoryContainer::Instance()
                                                                      .TutorialConfig()
                                                                      ->GetCoreTutorialDerbyConfigData());
                else
                    world.ShowPopup(name);
                break;
            }
            case TutorialActionType::PopupHide: {
                const std::string name = static_cast<const TutorialActionDataPopupHide&>(*action).PopupName;
                if (!popups.IsPopupOpen(name))
                    world.ShowPopup(name);
                popups.Hide(name);
                break;
            }
            default:
                world.Report(action);
        }
    }

    TutorialWorld world;
};

TEST_F(TutorialAuthoredRunTest, ReportedActionsAloneCarryTheTutorialThroughAllSixPartsWithTheirSaves) {
    TutorialManager& tutorial = world.Tutorial();
    world.Container().Profile()->SetFeatureState(FeatureType::Multiplier, FeatureState::Active);

    int savePointStarts = 0;
    std::vector<std::string> completed;
    tutorial.TutorialStepStartEvent.Add([&](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
        if (!e.StepData->IsSavePoint())
            return;
        ++savePointStarts;
        const std::string part = framework::EnumCodec::NameOrNumber(e.PartId);
        EXPECT_EQ(world.SavedSteps(part.c_str())[static_cast<std::size_t>(e.StepData->Id) - 1], 'I')
            << "saved as it starts: " << part << " " << e.StepData->Id;
    });
    tutorial.TutorialPartCompletedEvent.Add([&](TutorialManager* m, const TutorialPartCompleteEventArgs& e) {
        completed.push_back(framework::EnumCodec::NameOrNumber(e.PartId));
        EXPECT_EQ(m->CurrentPartProcessor()->GetPartId(), e.PartId);
    });
    int lastStepSavePoints = 0;
    for (const auto& [id, part] : tutorial.PartProcessorList())
        lastStepSavePoints += part->PartData()->StepDataList.back()->IsSavePoint();
    const int saves = TutorialWorld::Saves();

    tutorial.StartPart();  // the first launch, Core incomplete
    int moves = 0;
    for (; moves < 400 && tutorial.IsActive(); ++moves) {
        ITutorialPartProcessor* part = tutorial.CurrentPartProcessor();
        ASSERT_NE(part, nullptr);
        if (!part->IsInProgress()) {
            tutorial.StartPart();  // the lobby opens again
            if (!part->IsInProgress())
                Deliver(part->PartData()->ActionDataStart);
            continue;
        }
        ITutorialStepProcessor* step = part->GetCurrentStepProcessor();
        ASSERT_NE(step, nullptr);
        const TutorialStepDataPtr& data = step->StepData();
        Deliver(data->IsState(TutorialStepState::InProgress) ? data->ActionDataComplete
                                                             : data->ActionDataStart);
    }

    EXPECT_FALSE(tutorial.IsActive()) << "stuck after " << moves << " reports";
    EXPECT_THAT(completed, ::testing::ElementsAre("Core", "StoreFreeReward", "StoreHorsePurchase",
                                                  "HorseCondition", "IntroduceDerby", "IntroduceMultiplier"));
    for (const char* id : {"Core", "StoreFreeReward", "StoreHorsePurchase", "HorseCondition",
                           "IntroduceDerby", "IntroduceMultiplier"}) {
        EXPECT_EQ(world.SavedPartState(id), "Complete") << id;
        EXPECT_EQ(world.SavedSteps(id).find_first_not_of('C'), std::string::npos) << id;
    }
    // One save per save point reached, and per completion one by the manager plus one when the last step
    // is a save point.
    EXPECT_EQ(TutorialWorld::Saves() - saves, savePointStarts + 6 + lastStepSavePoints);
    EXPECT_GT(savePointStarts, 6);
}

TEST_F(TutorialAuthoredRunTest, TheDerbysEndReportedWhileTheBoardStillSettlesIsTakenWhenItsStepComes) {
    TutorialManager& tutorial = world.Tutorial();
    tutorial.StartPart();  // the first launch
    ITutorialPartProcessor* core = tutorial.CurrentPartProcessor();
    ASSERT_EQ(core->GetPartId(), TutorialPartId::Core);
    // Up to the booster's step: the booster is used and the board has not settled yet.
    auto stepWaitsFor = [&](TutorialActionType type) {
        const ITutorialStepProcessor* step = core->GetCurrentStepProcessor();
        return step && step->StepData()->IsState(TutorialStepState::InProgress) &&
               step->StepData()->ActionDataComplete->Type == type;
    };
    auto atBoostersStep = [&] {
        return stepWaitsFor(TutorialActionType::BoardFillCompleted) &&
               core->GetCurrentStepProcessor()->StepData()->ActionDataStart->Type ==
                   TutorialActionType::ButtonClick;
    };
    for (int moves = 0; !atBoostersStep(); ++moves) {
        ASSERT_LT(moves, 100) << "the booster's step never came";
        const TutorialStepDataPtr& data = core->GetCurrentStepProcessor()->StepData();
        Deliver(data->IsState(TutorialStepState::InProgress) ? data->ActionDataComplete
                                                             : data->ActionDataStart);
    }
    const std::string before = TutorialWorld::Steps(TutorialPartId::Core);

    // The player's horse finishes now: the game mode reports the derby's end to a step that waits for the
    // board; the step stays where it is.
    world.Report(std::make_shared<TutorialActionDataDerbyComplete>(0, 1));
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), before);

    // The board settles: its step completes, and the next step, which waits for the derby's end, takes the
    // report it missed; the tutorial waits for the results screen, not for a derby that already ended.
    world.Report(std::make_shared<TutorialActionDataBoardFillCompleted>(0, 1));
    EXPECT_TRUE(stepWaitsFor(TutorialActionType::GameEndShow)) << TutorialWorld::Steps(TutorialPartId::Core);
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core).substr(0, 12), std::string(11, 'C') + "I");
}

TEST_F(TutorialAuthoredRunTest, TheStoreTutorialStartedOnTheStorePageRunsItsFirstThreeStepsInOneCall) {
    // Core and the free reward are done; the horse purchase is next.
    for (auto id : {TutorialPartId::Core, TutorialPartId::StoreFreeReward})
        TutorialWorld::Progress().GetPartData(id)->CompleteAll();
    TutorialWorld::Progress().Save();
    world.Restart();
    ASSERT_EQ(world.Tutorial().CurrentPartProcessor()->GetPartId(), TutorialPartId::StoreHorsePurchase);

    world.OpenLobby(LobbyMenu::Store);
    world.Tutorial().StartPart();
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::StoreHorsePurchase), "CCCIWWW");
    EXPECT_TRUE(TutorialHelper::IsCurrentStepAction(TutorialActionType::ButtonClick));
}

TEST_F(TutorialAuthoredRunTest,
       TheMultiplierTutorialWaitsReadyUntilThePlayLevelPopupIsInFrontWithTheFeatureOn) {
    for (const auto& [id, part] : world.Tutorial().PartProcessorList())
        if (id != TutorialPartId::IntroduceMultiplier)
            part->PartData()->CompleteAll();
    TutorialWorld::Progress().Save();
    world.Restart();
    world.HostPopups();
    auto part = TutorialWorld::Progress().GetPartData(TutorialPartId::IntroduceMultiplier);
    auto showPlayLevel = [&] {
        if (world.Popups().IsPopupOpen(PopupName::PLAYLEVEL_POPUP_NAME))
            world.Popups().Hide(PopupName::PLAYLEVEL_POPUP_NAME);
        world.Container().Derby()->ShowPlayLevelPopup(
            framework::PopupType::Modal,
            ConfigRepositoryContainer::Instance().TutorialConfig()->GetCoreTutorialDerbyConfigData());
    };

    showPlayLevel();  // the multiplier is still locked
    EXPECT_EQ(part->State, TutorialPartState::Ready);
    EXPECT_EQ(part->ActionDataStart->ActionCount, 1);

    world.Container().Profile()->SetFeatureState(FeatureType::Multiplier, FeatureState::Active);
    ASSERT_TRUE(world.ShowPopup(PopupName::BOOSTERSELECTION_POPUP_NAME));  // another popup in front
    world.Tutorial().InvokePartAction(
        std::make_shared<TutorialActionDataPopupShow>(PopupName::PLAYLEVEL_POPUP_NAME));
    EXPECT_EQ(part->State, TutorialPartState::Ready);
    EXPECT_EQ(part->ActionDataStart->ActionCount, 2);

    world.Popups().Hide(PopupName::BOOSTERSELECTION_POPUP_NAME);
    showPlayLevel();
    EXPECT_EQ(part->State, TutorialPartState::InProgress);
    // The line-up with the open popup carried the part past its first step at once.
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::IntroduceMultiplier).substr(0, 1), "C");
}

}  // namespace
}  // namespace tutorialtest
