#pragma once
// The backdrop behind a scene's screens: the lobby's picture in the lobby; in the game scene the
// picture stays and takes the base colour of the derby's theme.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/BackgroundContainerModel.h"
#include "presentation/lobby/LobbyLayerCanvases.h"

class BackgroundContainerView
    : public framework::ZView<BackgroundContainerModel, BackgroundContainerModelData> {
public:
    static constexpr const char* SortingLayer = "UI-Background";

    struct Widgets {
        LobbyLayerCanvases Canvases;
        engine::Image* Background = nullptr;
    };
    void SetWidgets(const Widgets& widgets) {
        _canvases = widgets.Canvases;
        _background = widgets.Background;
    }
    engine::Image* Background() const { return _background.get(); }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    LobbyLayerCanvases _canvases;
    engine::Ref<engine::Image> _background;
};
