/*
 * Fills the view's container with one bundle card at init and empties it at deinit, keeping a
 * reference to the card in between.
 */
#include "presentation/common/bundle/StoreMenuBundleBoosterItemController.h"

#include "engine/core/GameObject.h"
#include "framework/core/ZExtensions.h"
#include "presentation/lobby/booster/BoosterBundleItemView.h"

void StoreMenuBundleBoosterItemController::OnInit() {
    _card = nullptr;
    StoreMenuBundleBoosterItemView* view = View();
    if (!view || !view->TransformItemContainer() || !_model)
        return;
    // Whatever the container still holds goes first, so a page that is initialised again does not
    // stack two cards.
    framework::ZExtensions::Clear(*view->TransformItemContainer());
    _card = BoosterBundleItemView::Create(view->TransformItemContainer(), _model->ConfigData(),
                                          _model->ShowShadow(), false);
}

void StoreMenuBundleBoosterItemController::OnDeInit() {
    _card = nullptr;
    if (StoreMenuBundleBoosterItemView* view = View(); view && view->TransformItemContainer())
        framework::ZExtensions::Clear(*view->TransformItemContainer());
}
