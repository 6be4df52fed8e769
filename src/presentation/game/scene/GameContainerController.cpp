/*
 * Runs the switch from the race to its results. OnInit makes the gameplay and the results
 * controllers from the same mode data, and OnShow brings up only the gameplay. When gameplay asks
 * for the end, OnGameEndRequested hides it, shows the results, silences the race and then tells
 * its own listeners. Coin arrivals from the results are passed on the same way, so outside code
 * can listen to this controller alone.
 */
#include "presentation/game/scene/GameContainerController.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"

namespace {
constexpr const char* kBackgroundLayer = "UI-Background";
}

void GameContainerView::SetParts(engine::Canvas* scaleCanvas, std::vector<engine::Canvas*> nonScaleCanvases,
                                 GameplayView* gameplayView, GameEndView* gameEndView) {
    _scaleCanvas = scaleCanvas;
    // Replaces the earlier list; the canvases are kept in the view's own handle type, which Init
    // opens with get() and skips when null.
    _nonScaleCanvases.assign(nonScaleCanvases.begin(), nonScaleCanvases.end());
    _gameplayView = gameplayView;
    _gameEndView = gameEndView;
}

void GameContainerView::Init() {
    auto place = [](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetSortingLayerName(kBackgroundLayer);
        canvas->SetSortingOrder(order);
    };
    // The scale canvas gets order 0 and the others 100, so those draw above it on the shared
    // layer. The camera is taken once, so the main camera must exist by the time Init runs.
    place(_scaleCanvas.get(), 0);
    for (auto& canvas : _nonScaleCanvases)
        place(canvas.get(), 100);
}

void GameContainerController::OnInit() {
    GameContainerView* view = View();
    if (!view || !_model)
        return;
    _gameplayController = ViewFactory::Controller<GameplayController>(
        std::make_shared<GameplayModelData>(_model->NormalModeData()), view->Gameplay());
    _gameEndController = ViewFactory::Controller<GameEndController>(
        std::make_shared<GameEndModelData>(_model->NormalModeData()), view->GameEnd());
}

void GameContainerController::OnDeInit() {
    if (_gameplayController)
        _gameplayController->DeInit();
    if (_gameEndController)
        _gameEndController->DeInit();
}

void GameContainerController::OnShow() {
    if (_gameplayController)
        _gameplayController->Show();
}

void GameContainerController::OnHide() {
    if (_gameplayController)
        _gameplayController->Hide();
    if (_gameEndController)
        _gameEndController->Hide();
}

void GameContainerController::OnAddEvents() {
    // Removing first makes a repeated call harmless: otherwise a handler could be added twice and
    // a single end request would be handled twice.
    OnRemoveEvents();
    if (_gameplayController)
        _gameplayController->GameEndRequestedEvent.Add(this, &GameContainerController::OnGameEndRequested);
    if (_gameEndController)
        _gameEndController->GoldCoinReachedTargetEvent.Add(this,
                                                           &GameContainerController::OnGoldCoinReachedTarget);
}

void GameContainerController::OnRemoveEvents() {
    if (_gameplayController)
        _gameplayController->GameEndRequestedEvent.Remove(this, &GameContainerController::OnGameEndRequested);
    if (_gameEndController)
        _gameEndController->GoldCoinReachedTargetEvent.Remove(
            this, &GameContainerController::OnGoldCoinReachedTarget);
}

void GameContainerController::OnGoldCoinReachedTarget(void* sender,
                                                      const GoldCoinReachedTargetEventArgs& args) {
    // The original sender is passed through, while the end request below goes out with this
    // controller as its sender.
    framework::ZExtensions::Raise(GoldCoinReachedTargetEvent, sender, args);
}

void GameContainerController::OnGameEndRequested(GameplayController*, const framework::ZEventArgs&) {
    // Needs both controllers, which OnInit makes together. The event is raised last, so listeners
    // find the results already showing and the race sounds stopped.
    _gameplayController->Hide();
    _gameEndController->Show();
    IGameSceneContext& context = GameSceneContext::Current();
    context.StopSound("Game_HorseSteps_SfxAudioData");
    context.StopSound("Game_Race_Background_Noise_SfxAudioData");
    context.ResetAudioGroup("EnvironmentSFX");
    framework::ZExtensions::Raise(GameEndRequestedEvent, this, framework::ZEventArgs{});
}
