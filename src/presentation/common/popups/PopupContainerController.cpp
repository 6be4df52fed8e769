/*
 * Keeps popups in the right parent and drawing order. On show it prepares the canvases and gives
 * the popup manager its pool. After that the manager's events drive it: an opened popup moves from
 * the pool to the active container, a closed one moves back, and the open ones are renumbered. The
 * overlay is kept one order below the topmost popup and is hidden once none is open.
 */
#include "presentation/common/popups/PopupContainerController.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/IZPopup.h"
#include "managers/popup/PopupManager.h"
#include "presentation/common/popups/PopupOverlayContainer.h"
#include "presentation/game/scene/GameSceneContext.h"

void PopupContainerView::SetParts(const Parts& parts) {
    _overlayCanvas = parts.overlayCanvas;
    _popupCanvases.assign(parts.popupCanvases.begin(), parts.popupCanvases.end());
    _overlayContainer = parts.overlayContainer;
    _imgOverlaySafeArea = parts.overlaySafeArea;
    _popupContainer = parts.popupContainer;
    _activePopupContainer = parts.activePopupContainer;
    _yieldToLiveHost = parts.yieldToLiveHost;
}

void PopupContainerView::OnShow() {
    InitCanvasSettings();
    InitPopups();
}

// These are starting orders, with the overlay at 0 and the popup canvases one step above; the show
// and hide handlers set new ones later.
void PopupContainerView::InitCanvasSettings() {
    auto place = [](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(SortingLayer);
        canvas->SetSortingOrder(order);
    };
    place(_overlayCanvas.get(), 0);
    for (auto& canvas : _popupCanvases)
        place(canvas.get(), PopupOrderStep);
}

void PopupContainerView::InitPopups() {
    PopupManager* popups = GameSceneContext::Current().Popup();
    if (!popups)
        return;
    // With the yield flag set, a manager that already has popups keeps its container and is not
    // initialised again.
    if (_yieldToLiveHost && popups->TotalPopupCount() > 0)
        return;
    // A missing pool is a broken scene: the manager says so.
    popups->SetContainer(_popupContainer.get());
    popups->Init();
}

void PopupContainerView::OnAddEvents() {
    OnRemoveEvents();
    // The manager is remembered so that OnRemoveEvents() can tell whether the current one is still
    // the one subscribed to.
    _subscribed = GameSceneContext::Current().Popup();
    if (!_subscribed)
        return;
    _subscribed->ShowPopupEvent.Add(this, &PopupContainerView::OnShowPopup);
    _subscribed->HidePopupEvent.Add(this, &PopupContainerView::OnHidePopup);
}

void PopupContainerView::OnRemoveEvents() {
    // Only from the manager still in place: a reset may have made new managers before this scene goes.
    if (_subscribed && GameSceneContext::Current().Popup() == _subscribed) {
        _subscribed->ShowPopupEvent.Remove(this, &PopupContainerView::OnShowPopup);
        _subscribed->HidePopupEvent.Remove(this, &PopupContainerView::OnHidePopup);
    }
    _subscribed = nullptr;
}

// The nth open popup gets n times the step. A null entry still uses up its step, which keeps the
// highest order equal to the list size times the step, as OnHidePopup() assumes.
void PopupContainerView::RenumberOpenPopups(PopupManager& popups) {
    int order = 0;
    for (framework::IZPopup* popup : popups.PopupListOpened()) {
        order += PopupOrderStep;
        if (popup)
            popup->SetCanvasSettings(SortingLayer, order);
    }
}

void PopupContainerView::OnShowPopup(PopupManager* sender, const PopupShowEventArgs& args) {
    if (!sender || !args.Popup)
        return;
    if (engine::Transform* active = _activePopupContainer.get())
        args.Popup->Transform().SetParent(active, false);
    // Has to come before the overlay is placed, because the new popup's canvas order is read just
    // below.
    RenumberOpenPopups(*sender);
    if (engine::Canvas* overlay = _overlayCanvas.get()) {
        const engine::Canvas* shown = args.Popup->Canvas();
        overlay->SetSortingOrder((shown ? shown->sortingOrder() : 0) - 1);
    }
    if (PopupOverlayContainer* container = _overlayContainer.get())
        container->ShowOverlay();
}

void PopupContainerView::OnHidePopup(PopupManager* sender, const PopupHideEventArgs& args) {
    if (!sender || !args.Popup)
        return;
    // The popup leaves the active container first, so the child count below covers only those that
    // remain.
    if (engine::Transform* pool = _popupContainer.get())
        args.Popup->Transform().SetParent(pool, false);
    engine::Transform* active = _activePopupContainer.get();
    if (!active || active->childCount() == 0) {
        // An empty container is not enough to hide the overlay: the manager must also report that
        // no popup is open.
        if (!sender->IsPopupOpen())
            if (PopupOverlayContainer* container = _overlayContainer.get())
                container->HideOverlay();
        return;
    }
    RenumberOpenPopups(*sender);
    // With three popups left the top one is at three steps, so the overlay goes to three steps
    // minus 1, above the second and below the third.
    if (engine::Canvas* overlay = _overlayCanvas.get())
        overlay->SetSortingOrder(PopupOrderStep * static_cast<int>(sender->PopupListOpened().size()) - 1);
}
