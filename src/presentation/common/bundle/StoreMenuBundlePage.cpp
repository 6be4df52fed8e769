/*
 * Creates the page rectangle under the parent, then the card's container inside it, and gives back
 * both: the page as the result, the container through the reference.
 */
#include "presentation/common/bundle/StoreMenuBundlePage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "presentation/common/KitFactory.h"

engine::RectTransform* StoreMenuBundlePage::Build(const char* name, engine::Transform* parent,
                                                  engine::Vec2 pageSize, engine::Vec2 cardSize,
                                                  engine::RectTransform*& container) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    root->SetSizeDelta(pageSize);
    // The size delta alone is not a preferred width; a row layout asks the layout element.
    root->gameObject().AddComponent<engine::LayoutElement>()->SetPreferredWidth(pageSize.x);
    // A little above the middle: the card's shadow falls below it.
    container = presentation::KitFactory::Node("ItemContainer", root, {0, 6}, cardSize);
    return root;
}
