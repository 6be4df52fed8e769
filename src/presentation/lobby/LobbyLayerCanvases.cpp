/*
 * Gives a layer's canvases the main camera, the sorting layer and their fixed orders, skipping
 * null ones. The camera is looked up at each call, so calling again picks up a changed main
 * camera.
 */
#include "presentation/lobby/LobbyLayerCanvases.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void LobbyLayerCanvases::Apply(const std::string& sortingLayer) const {
    engine::Camera* camera = engine::Camera::main();
    auto set = [&](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        canvas->SetWorldCamera(camera);
        canvas->SetSortingLayerName(sortingLayer);
        canvas->SetSortingOrder(order);
    };
    set(ScaleCanvas.get(), ScaleCanvasOrder);
    for (const auto& canvas : Canvases)
        set(canvas.get(), CanvasOrder);
}
