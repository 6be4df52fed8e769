#pragma once
// Places the end-of-derby heads-up display on its canvases, on the heads-up layer; while a tutorial step
// shows the results it goes over the tutorial's dim with them, so the gold the coins fly to is seen.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ZEventSubscription.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/game/results/GameHUDView.h"

class GameHUDContainerView : public PassiveView<GameHUDContainerModel, GameHUDContainerModelData> {
public:
    void SetParts(engine::Canvas* scaleCanvas, std::vector<engine::Canvas*> nonScaleCanvases,
                  GameHUDView* hud) {
        _scaleCanvas = scaleCanvas;
        _nonScaleCanvases = std::move(nonScaleCanvases);
        _hud = hud;
    }
    GameHUDView* HUDView() const { return _hud; }

protected:
    void OnShow() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Place(bool aboveTutorial);

    engine::Canvas* _scaleCanvas = nullptr;
    std::vector<engine::Canvas*> _nonScaleCanvases;
    GameHUDView* _hud = nullptr;
    framework::ZEventSubscription _stepStarted, _stepCompleted, _partCompleted;
};
