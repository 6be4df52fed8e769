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
#include "presentation/game/scene/GameplayController.h"
#include "presentation/game/scene/GameplayPendingScreen.h"

namespace engine {
class Canvas;
}

struct GoldCoinReachedTargetEventArgs : framework::ZEventArgs {
    bool IsFirstCoin = false;
    bool IsLastCoin = false;
};

class GameContainerModelData : public framework::ZModelData {
public:
    explicit GameContainerModelData(NormalModeDataPtr normalModeData)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameContainerModel : public framework::ZModel<GameContainerModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
};

class GameContainerView : public framework::ZView<GameContainerModel, GameContainerModelData> {
public:
    void SetParts(engine::Canvas* scaleCanvas, std::vector<engine::Canvas*> nonScaleCanvases,
                  GameplayView* gameplayView, GameplayPendingScreenView* gameEndView);
    GameplayView* Gameplay() const { return _gameplayView.get(); }
    GameplayPendingScreenView* GameEnd() const { return _gameEndView.get(); }
    void Init();

protected:
    void OnShow() override { Init(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Canvas> _scaleCanvas;
    std::vector<engine::Ref<engine::Canvas>> _nonScaleCanvases;
    engine::Ref<GameplayView> _gameplayView;
    engine::Ref<GameplayPendingScreenView> _gameEndView;
};

class GameContainerController
    : public framework::ZController<GameContainerModel, GameContainerModelData, GameContainerView> {
public:
    framework::ZEvent<GameContainerController*, const framework::ZEventArgs&> GameEndRequestedEvent;
    framework::ZEvent<void*, const GoldCoinReachedTargetEventArgs&> GoldCoinReachedTargetEvent;

    GameplayController* Gameplay() const { return _gameplayController.get(); }
    // The coins fly from the results page to the heads-up display's gold.
    void PlayGoldCoinPathAnimations(engine::Vec3 /*target*/) {}

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnGameEndRequested(GameplayController* sender, const framework::ZEventArgs& args);

    std::unique_ptr<GameplayController> _gameplayController;
    std::unique_ptr<GameplayPendingScreenController> _gameEndController;
};
