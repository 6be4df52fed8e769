/*
 * Decides which results page the player sees and links the screen to the trophy widget, the
 * tutorial and the coin flight. Both page controllers are built in OnInit over the same derby, and
 * OnShow shows one and hides the other. That choice is kept in _podiumShown, which later tells the
 * coin animation whose player row to start from. Coin arrivals reported by the view are raised
 * again on the controller's own event.
 */
#include "presentation/game/results/GameEndController.h"

#include "data/tutorial/TutorialActionData.h"
#include "engine/core/Console.h"
#include "game/mode/session/GameplayConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"

bool GameEndController::ShowsPodium(int racerCount, bool coreTutorialInProgress) {
    // The limit is inclusive: a field of exactly the maximum still gets the podium. The tutorial
    // overrides the count, so even a small field then gets the chart.
    return !coreTutorialInProgress && racerCount <= GameplayConfig::GAME_END_PODIUM_MAX_RACER_COUNT_FOR_SHOW;
}

// Without a view or a model no page is built, which is why the other methods test the page
// pointers before using them.
void GameEndController::OnInit() {
    GameEndView* view = View();
    if (!view || !_model)
        return;
    _gameEndPodiumController = ViewFactory::Controller<GameEndPageController>(
        std::make_shared<GameEndPageModelData>(_model->NormalModeData()), view->PodiumView());
    _gameEndChartController = ViewFactory::Controller<GameEndPageController>(
        std::make_shared<GameEndPageModelData>(_model->NormalModeData()), view->ChartView());
    // The road as it stands before the derby hands out its trophies.
    if (TrophyProgressInfoComponent* widget = view->TrophyProgressInfo())
        if (const auto level = GameSceneContext::Current().CurrentTrophyLevel())
            widget->SetData(std::make_shared<TrophyProgressInfoComponentData>(level, level->TrophyCount,
                                                                              level->TrophyCount));
}

void GameEndController::OnDeInit() {
    if (_gameEndPodiumController)
        _gameEndPodiumController->DeInit();
    if (_gameEndChartController)
        _gameEndChartController->DeInit();
}

void GameEndController::OnShow() {
    GameEndView* view = View();
    IGameSceneContext& context = GameSceneContext::Current();
    if (TrophyProgressInfoComponent* widget = view ? view->TrophyProgressInfo() : nullptr) {
        // The widget is shown and animated only when it accepts the current trophy level data;
        // otherwise it is hidden so that the picture set in OnInit does not stay on screen.
        if (widget->AllowUpdateCurrentTrophyLevelData()) {
            widget->Show();
            widget->PlayShowAndProgressAnimation(
                PresentationConfig::TROPHY_PROGRESSINFO_FILL_ANIMATION_GAMEEND_INIT_DELAY_DURATION);
        } else {
            widget->Hide();
        }
    }
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    const auto race = derby ? derby->CurrentRaceData() : nullptr;
    // A missing derby or race counts as 0 racers, which is within the podium's limit, so outside
    // the tutorial the podium page is shown.
    const int racers = race ? static_cast<int>(race->RacerDataList.size()) : 0;
    _podiumShown = ShowsPodium(racers, context.IsCoreTutorialInProgress());
    if (_podiumShown) {
        if (_gameEndPodiumController)
            _gameEndPodiumController->Show();
        if (_gameEndChartController)
            _gameEndChartController->Hide();
    } else {
        if (_gameEndChartController)
            _gameEndChartController->Show();
        if (_gameEndPodiumController)
            _gameEndPodiumController->Hide();
    }
    // The part is told first and the second question is asked only afterwards, so a part that
    // becomes current through the first action also receives the step action.
    if (context.IsTutorialActive())
        context.InvokeTutorialPartAction(std::make_shared<TutorialActionDataGameEndShow>(0, 1));
    if (context.IsTutorialPartCurrent())
        context.InvokeTutorialStepAction(std::make_shared<TutorialActionDataGameEndShow>(0, 1));
}

// Hides both pages without looking at _podiumShown, which keeps its value until the next show.
void GameEndController::OnHide() {
    if (_gameEndPodiumController)
        _gameEndPodiumController->Hide();
    if (_gameEndChartController)
        _gameEndChartController->Hide();
    if (GameEndView* view = View())
        if (TrophyProgressInfoComponent* widget = view->TrophyProgressInfo())
            widget->Hide();
}

void GameEndController::OnAddEvents() {
    // Removing first keeps a repeated call from adding the handler twice, which would raise each
    // coin's arrival twice.
    OnRemoveEvents();
    if (GameEndView* view = View())
        view->GoldCoinReachedTargetEvent.Add(this, &GameEndController::OnGoldCoinReachedTarget);
}

void GameEndController::OnRemoveEvents() {
    if (GameEndView* view = View())
        view->GoldCoinReachedTargetEvent.Remove(this, &GameEndController::OnGoldCoinReachedTarget);
}

void GameEndController::OnGoldCoinReachedTarget(void* sender, const GoldCoinReachedTargetEventArgs& e) {
    // The view's sender and arguments pass through unchanged, so listeners of the controller still
    // learn which coin is the first and which the last.
    framework::ZExtensions::Raise(GoldCoinReachedTargetEvent, sender, e);
}

void GameEndController::PlayGoldCoinPathAnimations(engine::Vec3 targetPosition) {
    GameEndView* view = View();
    // Depends on the choice made in OnShow; before the first show the flag is false and the chart
    // page is asked.
    GameEndPageController* page =
        _podiumShown ? _gameEndPodiumController.get() : _gameEndChartController.get();
    if (!view || !page)
        return;
    // The coins start from the player's row; a page that shows no such row has nowhere to send them from.
    const std::optional<engine::Vec3> source = page->GetPlayerRewardImagePosition();
    if (!source) {
        engine::Console::Warning("GameEndController: no row shows the player's racer; the coins stay");
        return;
    }
    view->PlayGoldCoinPathAnimations(*source, targetPosition);
}
