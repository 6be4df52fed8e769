#pragma once
// A scene's popup host: the nodes its popups live under, handed to the popup manager whenever the host
// shows, and the stacking of the open popups: each shown popup goes above those already open (orders
// 100, 200, ... in the order they opened, on "UI-Popup") with the dimming overlay one order below the
// topmost, so only the top popup is undimmed. The overlay goes off when the last popup closes.
#include <vector>
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include "engine/core/Object.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"
#include "managers/popup/PopupEventArgs.h"

namespace engine {
class Canvas;
class Image;
class Transform;
}  // namespace engine
class PopupManager;
class PopupOverlayContainer;

class PopupContainerModelData : public framework::ZModelData {};

class PopupContainerModel : public framework::ZModel<PopupContainerModelData> {
public:
    using ZModel::ZModel;
};

class PopupContainerView : public framework::ZView<PopupContainerModel, PopupContainerModelData> {
public:
    static constexpr const char* SortingLayer = "UI-Popup";
    static constexpr int PopupOrderStep = 100;

    struct Parts {
        engine::Canvas* overlayCanvas = nullptr;
        std::vector<engine::Canvas*> popupCanvases;
        PopupOverlayContainer* overlayContainer = nullptr;
        engine::Image* overlaySafeArea = nullptr;
        engine::Transform* popupContainer = nullptr;
        engine::Transform* activePopupContainer = nullptr;
        // Leaves the manager's popups alone while another host's popups are still alive (the lobby
        // hands over its popups only when no scene's popups are registered any more).
        bool yieldToLiveHost = false;
    };
    void SetParts(const Parts& parts);

    engine::Image* ImgOverlaySafeArea() const { return _imgOverlaySafeArea.get(); }
    engine::Canvas* OverlayCanvas() const { return _overlayCanvas.get(); }
    engine::Transform* PopupPool() const { return _popupContainer.get(); }
    engine::Transform* ActivePopupContainer() const { return _activePopupContainer.get(); }
    PopupOverlayContainer* OverlayContainer() const { return _overlayContainer.get(); }

    void Init() { OnShow(); }
    void DeInit() {}

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void InitCanvasSettings();
    void InitPopups();
    void OnShowPopup(PopupManager* sender, const PopupShowEventArgs& args);
    void OnHidePopup(PopupManager* sender, const PopupHideEventArgs& args);
    void RenumberOpenPopups(PopupManager& popups);

    engine::Ref<engine::Canvas> _overlayCanvas;
    std::vector<engine::Ref<engine::Canvas>> _popupCanvases;
    engine::Ref<PopupOverlayContainer> _overlayContainer;
    engine::Ref<engine::Image> _imgOverlaySafeArea;
    engine::Ref<engine::Transform> _popupContainer;
    engine::Ref<engine::Transform> _activePopupContainer;
    bool _yieldToLiveHost = false;
    // The manager subscribed to, so the handlers leave the one they joined.
    PopupManager* _subscribed = nullptr;
};

class PopupContainerController
    : public framework::ZController<PopupContainerModel, PopupContainerModelData, PopupContainerView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
