#include "presentation/game/results/GameHUDContainerView.h"

#include "engine/render/Camera.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/results/GameHUDContainerController.h"

void GameHUDContainerView::OnShow() {
    auto place = [](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetSortingLayerName("UI-HUD");
        canvas->SetSortingOrder(order);
    };
    place(_scaleCanvas, 0);
    for (engine::Canvas* canvas : _nonScaleCanvases)
        place(canvas, 100);
}

void GameHUDContainerController::OnInit() {
    if (GameHUDContainerView* view = View())
        _hud =
            ViewFactory::Controller<GameHUDController>(std::make_shared<GameHUDModelData>(), view->HUDView());
}
