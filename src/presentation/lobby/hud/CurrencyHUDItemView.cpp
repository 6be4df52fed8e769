/*
 * Supplies what the shared counting view leaves to the gold counter: the sprite for the record's
 * currency type, and the tap that leads to the store. A tap plays its feedback in any scene, but
 * goes further only in the lobby, where it clears certain popups, changes the page and then snaps
 * the store to its section.
 */
#include "presentation/lobby/hud/CurrencyHUDItemView.h"

#include "engine/render/AssetSprites.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/store/StoreManager.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/SpriteResourceProvider.h"

void CurrencyHUDItemView::ShowIcon() {
    auto sprite = engine::AssetSprites::Get(
        app::SpriteResourceProvider::GetCurrencyHUDItemSprite(_model->HUDItemData().Type));
    if (!sprite)
        return;
    if (_icon)
        _icon->SetSprite(sprite);
    if (_shine)
        _shine->SetSprite(sprite);
}

void CurrencyHUDItemView::OnClick() {
    LobbyServices::PlayButtonFeedback();
    if (!LobbyServices::IsLobbyScene())
        return;
    AppManagerContainer* managers = LobbyServices::Managers();
    if (PopupManager* popups = managers ? managers->Popup() : nullptr) {
        const bool boosterSelection = popups->IsPopupOpen(PopupName::BOOSTERSELECTION_POPUP_NAME);
        if (boosterSelection || popups->IsPopupOpen(PopupName::TROPHYPROGRESS_POPUP_NAME)) {
            // Booster selection takes precedence when both popups are open. HideAll then runs as
            // well, but only if one of these two was open; otherwise the popups are left alone.
            popups->Hide(boosterSelection ? PopupName::BOOSTERSELECTION_POPUP_NAME
                                          : PopupName::TROPHYPROGRESS_POPUP_NAME);
            popups->HideAll();
        }
    }
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(LobbyMenu::Store);
    if (StoreManager* store = managers ? managers->Store() : nullptr)
        store->StoreSnapToRewardSection(RewardType::Currency);
}
