/*
 * Decides which sorting layer and order the display's canvases use, and moves them whenever the
 * answer can change. OnShow asks the running tutorial step directly; after that, the step and part
 * events subscribed in OnAddEvents call Place again, and OnRemoveEvents empties those
 * subscriptions. With no tutorial nothing is subscribed and the display stays on its ordinary
 * layer. The container controller's OnInit builds the inner display's controller from the view
 * passed to SetParts.
 */
#include "presentation/game/results/GameHUDContainerView.h"

#include "engine/render/Camera.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/results/GameHUDContainerController.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

namespace {
// Whether the step running now shows the results (it may have started before the display came up).
bool ResultsStepRunning() {
    TutorialManager* tutorial = GameSceneContext::Current().Tutorial();
    ITutorialPartProcessor* part = tutorial ? tutorial->CurrentPartProcessor() : nullptr;
    ITutorialStepProcessor* step = part ? part->GetCurrentStepProcessor() : nullptr;
    return step && step->IsInProgress() &&
           TutorialRaise::Highlights(step->StepData(),
                                     TutorialHighlightObjectType::GameEndRacerRankingBoardContainer);
}
}  // namespace

void GameHUDContainerView::OnShow() {
    Place(ResultsStepRunning());
}

void GameHUDContainerView::Place(bool aboveTutorial) {
    // Over the tutorial's dim the orders keep their steps, above the lifted results.
    const int lift = aboveTutorial ? TutorialRaise::SortingOrder + 100 : 0;
    // The two orders stay 100 apart in both states: 0 and 100 normally, SortingOrder + 100 and
    // SortingOrder + 200 when raised. The camera is read again on each call, and a null canvas is
    // skipped.
    auto place = [aboveTutorial, lift](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetSortingLayerName(aboveTutorial ? TutorialRaise::SortingLayer : "UI-HUD");
        canvas->SetSortingOrder(order + lift);
    };
    place(_scaleCanvas, 0);
    for (engine::Canvas* canvas : _nonScaleCanvases)
        place(canvas, 100);
}

void GameHUDContainerView::OnAddEvents() {
    TutorialManager* tutorial = GameSceneContext::Current().Tutorial();
    if (!tutorial)
        return;
    _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
            // A step that does not highlight the results also lands here and lowers the display,
            // even if the step before had raised it.
            Place(TutorialRaise::Highlights(e.StepData,
                                            TutorialHighlightObjectType::GameEndRacerRankingBoardContainer));
        },
        Lifetime());
    _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) { Place(false); }, Lifetime());
    _partCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
        [this](TutorialManager*, const TutorialPartCompleteEventArgs&) { Place(false); }, Lifetime());
}

void GameHUDContainerView::OnRemoveEvents() {
    // The handlers capture this view, so their handles must not be kept once it stops listening.
    _stepStarted = {};
    _stepCompleted = {};
    _partCompleted = {};
}

void GameHUDContainerController::OnInit() {
    if (GameHUDContainerView* view = View())
        _hud =
            ViewFactory::Controller<GameHUDController>(std::make_shared<GameHUDModelData>(), view->HUDView());
}
