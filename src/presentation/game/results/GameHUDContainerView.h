#pragma once
// Places the end-of-derby heads-up display on its canvases, on the heads-up layer.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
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

private:
    engine::Canvas* _scaleCanvas = nullptr;
    std::vector<engine::Canvas*> _nonScaleCanvases;
    GameHUDView* _hud = nullptr;
};
