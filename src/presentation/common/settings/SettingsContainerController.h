#pragma once
// A scene's settings layer: it holds the settings overlay, which the lobby shows while its Settings page
// is open and hides when the page is left. Showing the layer itself shows nothing: the game scene has
// one too, and never opens it (its own settings popup serves the race).
#include <memory>
#include <vector>
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"
#include "presentation/game/scene/GameplayPendingScreen.h"

namespace engine {
class Canvas;
}

class SettingsContainerModelData : public framework::ZModelData {};

class SettingsContainerModel : public framework::ZModel<SettingsContainerModelData> {
public:
    using ZModel::ZModel;
};

class SettingsContainerView : public framework::ZView<SettingsContainerModel, SettingsContainerModelData> {
public:
    static constexpr const char* SortingLayer = "UI-Settings";

    // The settings overlay's own view is the lobby's; until it is drawn its place is kept.
    void SetParts(engine::Canvas* scaleCanvas, std::vector<engine::Canvas*> nonScaleCanvases,
                  GameplayPendingScreenView* settingsView);
    GameplayPendingScreenView* SettingsView() const { return _settingsView.get(); }
    void Init() { InitCanvasSettings(); }
    void DeInit() {}

protected:
    void OnShow() override { InitCanvasSettings(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitCanvasSettings();
    engine::Ref<engine::Canvas> _scaleCanvas;
    std::vector<engine::Ref<engine::Canvas>> _nonScaleCanvases;
    engine::Ref<GameplayPendingScreenView> _settingsView;
};

class SettingsContainerController
    : public framework::ZController<SettingsContainerModel, SettingsContainerModelData,
                                    SettingsContainerView> {
public:
    void ActivateSettings();
    void DeActivateSettings();
    bool IsSettingsActive() const;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    std::unique_ptr<GameplayPendingScreenController> _settingsController;
};
