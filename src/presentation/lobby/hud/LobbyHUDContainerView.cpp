/*
 * Applies the sorting layer and places both bars by the screen's safe offsets each time the layer
 * is shown.
 */
#include "presentation/lobby/hud/LobbyHUDContainerView.h"

#include "engine/ui/RectTransform.h"
#include "services/screen/UIHelper.h"

void LobbyHUDContainerView::OnShow() {
    _canvases.Apply(SortingLayer);
    // Only a RectTransform has an anchored position, so an object with another kind of transform
    // stays where it is.
    if (_hud)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&_hud->transform()))
            rt->SetAnchoredPosition({0, app::UIHelper::GetTopSafeOffset()});
    if (_menuBar)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&_menuBar->transform()))
            rt->SetAnchoredPosition({0, app::UIHelper::GetBottomSafeOffset()});
}
