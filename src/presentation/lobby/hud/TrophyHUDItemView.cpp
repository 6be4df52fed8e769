/*
 * Handles the trophy counter's tap: plays the button feedback, then asks the trophy manager for
 * its progress popup. Without a manager the feedback still plays and no popup opens.
 */
#include "presentation/lobby/hud/TrophyHUDItemView.h"

#include "framework/ui/PopupType.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/lobby/LobbyServices.h"

void TrophyHUDItemView::OnClick() {
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    if (TrophyManager* trophies = managers ? managers->Trophy() : nullptr)
        trophies->ShowTrophyProgressPopup(framework::PopupType::Default, false, "1");
}
