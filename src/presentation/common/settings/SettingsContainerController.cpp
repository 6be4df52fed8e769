/*
 * Puts a settings layer's canvases on their sorting layer and drives the nested overlay
 * controller, which is built at init from the overlay view handed to SetParts. Activating,
 * deactivating and asking whether the overlay is active all go through that controller. Without an
 * overlay view at init there is no controller, so the first two do nothing and the query answers
 * false.
 */
#include "presentation/common/settings/SettingsContainerController.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/common/widgets/ViewFactory.h"

void SettingsContainerView::SetParts(engine::Canvas* scaleCanvas,
                                     std::vector<engine::Canvas*> nonScaleCanvases,
                                     GameplayPendingScreenView* settingsView) {
    _scaleCanvas = scaleCanvas;
    _nonScaleCanvases.assign(nonScaleCanvases.begin(), nonScaleCanvases.end());
    _settingsView = settingsView;
}

void SettingsContainerView::InitCanvasSettings() {
    auto place = [](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        // The main camera is looked up anew on every call, and Init and OnShow both come here, so
        // showing the layer again picks up a camera replaced since.
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetSortingLayerName(SortingLayer);
        canvas->SetSortingOrder(order);
    };
    place(_scaleCanvas.get(), 0);
    for (auto& canvas : _nonScaleCanvases)
        place(canvas.get(), 100);
}

void SettingsContainerController::OnInit() {
    if (View() && View()->SettingsView())
        _settingsController = ViewFactory::Controller<GameplayPendingScreenController>(
            std::make_shared<GameplayPendingScreenModelData>(), View()->SettingsView());
}

void SettingsContainerController::OnDeInit() {
    if (_settingsController)
        _settingsController->DeInit();
    _settingsController.reset();
}

void SettingsContainerController::ActivateSettings() {
    if (_settingsController)
        _settingsController->Show();
}

void SettingsContainerController::DeActivateSettings() {
    if (_settingsController)
        _settingsController->Hide();
}

bool SettingsContainerController::IsSettingsActive() const {
    return _settingsController && _settingsController->View() && _settingsController->View()->Visible();
}
