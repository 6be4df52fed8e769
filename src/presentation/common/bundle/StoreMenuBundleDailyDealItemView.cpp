/*
 * Makes the page through the shared bundle page builder, then attaches the view and hands it the
 * container.
 */
#include "presentation/common/bundle/StoreMenuBundleDailyDealItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "presentation/common/bundle/StoreMenuBundlePage.h"

StoreMenuBundleDailyDealItemView* StoreMenuBundleDailyDealItemView::Build(engine::Transform* parent,
                                                                          engine::Vec2 pageSize,
                                                                          engine::Vec2 cardSize) {
    engine::RectTransform* container = nullptr;
    engine::RectTransform* root =
        StoreMenuBundlePage::Build(TemplateName, parent, pageSize, cardSize, container);
    auto* view = root->gameObject().AddComponent<StoreMenuBundleDailyDealItemView>();
    // Build returns the page itself and passes the container back through its reference argument,
    // hence the null start value above.
    view->_transformItemContainer = container;
    return view;
}
