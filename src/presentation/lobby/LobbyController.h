#pragma once
// The lobby's root screen. It makes its layers and turns the lobby manager's page changes into a glide
// of the page host, the horse page's return to its main state and the opening and closing of the
// settings overlay; it also carries the horse page's requests to the heads-up display and back.
#include <memory>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/common/popups/PopupContainerController.h"
#include "presentation/common/tutorial/TutorialInfoController.h"
#include "presentation/lobby/BackgroundContainerController.h"
#include "presentation/lobby/LobbyView.h"
#include "presentation/lobby/hud/LobbyHUDContainerController.h"
#include "presentation/lobby/pages/MenuContainerController.h"
#include "presentation/lobby/settings/LobbySettingsLayerController.h"

class LobbyController : public framework::ZController<LobbyModel, LobbyModelData, LobbyView> {
public:
    BackgroundContainerController* Background() const { return _background.get(); }
    ::MenuContainerController* MenuContainer() const { return _menuContainer.get(); }
    LobbyHUDContainerController* HUDContainer() const { return _hudContainer.get(); }
    LobbySettingsLayerController* Settings() const { return _settings.get(); }
    TutorialInfoController* TutorialInfo() const;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnLobbyStateChanged(LobbyManager* sender, const LobbyMenuChangedEventArgs& e);
    void OnHorseMenuStateChangeRequested(LobbyManager* sender,
                                         const LobbyHorseMenuStateChangeRequestedEventArgs& e);

    std::unique_ptr<BackgroundContainerController> _background;
    std::unique_ptr<::MenuContainerController> _menuContainer;
    std::unique_ptr<LobbyHUDContainerController> _hudContainer;
    std::unique_ptr<LobbySettingsLayerController> _settings;
    std::unique_ptr<PopupContainerController> _popupContainer;
    framework::ZEventSubscription _selectionRequested;
    framework::ZEventSubscription _selectionCloseRequested;
    framework::ZEventSubscription _mainMenuRequested;
    framework::ZEventSubscription _slotSpinCompleted;
    framework::ZEventSubscription _lobbyStateChanged;
    framework::ZEventSubscription _horseMenuStateRequested;
};
