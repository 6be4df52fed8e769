/*
 * Forwards the effect calls of one path tile to the view, looking the view up again on every call,
 * so that a call made while there is none does nothing and a duration then reads as zero.
 */
#pragma once
// The controller of a path tile's effects: no children and no subscriptions; it passes the plays on to
// its view.
#include "framework/mvc/ZController.h"
#include "presentation/board/path/BoardVFXTileView.h"

namespace presentation {

class BoardVFXTileController final
    : public framework::ZController<BoardVFXTileModel, BoardVFXTileModelData, BoardVFXTileView> {
public:
    void PlaySelectionAnimation(bool isSelected) {
        if (BoardVFXTileView* view = View())
            view->PlaySelectionAnimation(isSelected);
    }
    void PlayBlastAnimation(int index) {
        if (BoardVFXTileView* view = View())
            view->PlayBlastAnimation(index);
    }
    void PlayBlastTrailAnimation(int index) {
        if (BoardVFXTileView* view = View())
            view->PlayBlastTrailAnimation(index);
    }
    // Zero has two sources: no view here, or a view whose trail renderer is missing. A caller that
    // waits for this time then waits for nothing, so no separate check is needed.
    float GetTrailRendererVFXDuration() const { return View() ? View()->GetTrailRendererVFXDuration() : 0; }
    float GetBlastVFXDuration() const { return View() ? View()->GetBlastVFXDuration() : 0; }
    void RefreshTransform() {
        if (BoardVFXTileView* view = View())
            view->RefreshTransform();
    }

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace presentation
