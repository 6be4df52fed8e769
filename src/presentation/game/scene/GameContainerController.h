/*
 * Pairs the gameplay screen with the results screen under one parent. The view holds the canvases
 * and the two child views; the controller owns the two child controllers. Requests travel down, as
 * the coin flight does to the results controller, while news travels up through the two public
 * events, which GameController subscribes to. All of it rests on one derby's data, shared through
 * the model.
 */
#pragma once
// The game container: the gameplay screen during the derby and the results screen after it, and the
// hand-over between them when the round result overlay asks for the results.
#include <memory>
#include <vector>
#include "engine/ui/Canvas.h"
#include "presentation/game/scene/GameplayView.h"

#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"
#include "game/mode/session/NormalModeData.h"
#include "presentation/game/results/GameEndController.h"
#include "presentation/game/scene/GameplayController.h"

namespace engine {
class Canvas;
}

class GameContainerModelData : public framework::ZModelData {
public:
    // Shares ownership of the derby data instead of copying it, so this screen and its parent work
    // on the same object.
    explicit GameContainerModelData(NormalModeDataPtr normalModeData)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameContainerModel : public framework::ZModel<GameContainerModelData> {
public:
    using ZModel::ZModel;
    // Dereferences Data unchecked, so the model needs its data before this is called. The pointer
    // returned may itself be null, since the constructor accepts one.
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
};

class GameContainerView : public framework::ZView<GameContainerModel, GameContainerModelData> {
public:
    void SetParts(engine::Canvas* scaleCanvas, std::vector<engine::Canvas*> nonScaleCanvases,
                  GameplayView* gameplayView, GameEndView* gameEndView);
    GameplayView* Gameplay() const { return _gameplayView.get(); }
    GameEndView* GameEnd() const { return _gameEndView.get(); }
    void Init();

protected:
    // Set-up hangs on showing, so Init has to cope with being run again when the view is shown
    // again.
    void OnShow() override { Init(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Canvas> _scaleCanvas;
    std::vector<engine::Ref<engine::Canvas>> _nonScaleCanvases;
    engine::Ref<GameplayView> _gameplayView;
    engine::Ref<GameEndView> _gameEndView;
};

class GameContainerController
    : public framework::ZController<GameContainerModel, GameContainerModelData, GameContainerView> {
public:
    // The sender is this container, whereas the private handler receives the GameplayController;
    // listeners above need not know the child.
    framework::ZEvent<GameContainerController*, const framework::ZEventArgs&> GameEndRequestedEvent;
    framework::ZEvent<void*, const GoldCoinReachedTargetEventArgs&> GoldCoinReachedTargetEvent;

    GameplayController* Gameplay() const { return _gameplayController.get(); }
    GameEndController* GameEnd() const { return _gameEndController.get(); }
    // The coins fly from the results page to the heads-up display's gold.
    void PlayGoldCoinPathAnimations(engine::Vec3 target) {
        // A request made before the results controller exists is dropped, not kept for later.
        if (_gameEndController)
            _gameEndController->PlayGoldCoinPathAnimations(target);
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnGameEndRequested(GameplayController* sender, const framework::ZEventArgs& args);
    void OnGoldCoinReachedTarget(void* sender, const GoldCoinReachedTargetEventArgs& args);

    // Members are destroyed in reverse order, so the results controller goes before the gameplay
    // one.
    std::unique_ptr<GameplayController> _gameplayController;
    std::unique_ptr<GameEndController> _gameEndController;
};
