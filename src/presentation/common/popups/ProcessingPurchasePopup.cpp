/*
 * Builds a plain card with one fixed line of lettering on it. It has no button and joins no event,
 * so nothing inside the popup can close it: the hide has to come from outside.
 */
#include "presentation/common/popups/ProcessingPurchasePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"

ProcessingPurchasePopup* ProcessingPurchasePopup::Create(engine::Transform* parent) {
    engine::RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<ProcessingPurchasePopup>();
    engine::RectTransform* card = presentation::KitFactory::Node("Card", root, {0, 0}, {760, 300});
    StorePopupLook::Kit().Panel(card, presentation::KitPanel::Panel);
    StorePopupLook::Lettering(presentation::KitFactory::Stretch("TxtProcessing", card, 40), 64)
        ->SetText(Message);
    return popup;
}
