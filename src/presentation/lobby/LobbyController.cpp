/*
 * Builds the lobby's child controllers, passes show and hide on to them, and carries events
 * between the menu pages, the heads-up display and the lobby manager. OnInit must run before
 * OnAddEvents, because a child that does not exist at that moment gets no subscription. A view
 * missing from the template leaves its controller null, so each use of a child is guarded.
 */
#include "presentation/lobby/LobbyController.h"

#include "presentation/common/tooltips/InfoToolTipContainer.h"

#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

void LobbyController::OnInit() {
    LobbyView* view = View();
    if (!view)
        return;
    // Each child starts from a fresh empty record. Initialize returns null and logs a warning if
    // the view is missing, so one absent layer does not stop the others from being made.
    _background = LobbyMvc::Initialize<BackgroundContainerController, BackgroundContainerModel>(
        std::make_shared<BackgroundContainerModelData>(), view->BackgroundContainerView());
    _menuContainer = LobbyMvc::Initialize<::MenuContainerController, MenuContainerModel>(
        std::make_shared<MenuContainerModelData>(), view->MenuContainerView());
    _hudContainer = LobbyMvc::Initialize<LobbyHUDContainerController, LobbyHUDContainerModel>(
        std::make_shared<LobbyHUDContainerModelData>(), view->HUDContainerView());
    _settings = LobbyMvc::Initialize<LobbySettingsLayerController, LobbySettingsLayerModel>(
        std::make_shared<LobbySettingsLayerModelData>(), view->SettingsContainerView());
    // Tested before the call, so a template without a popup container is passed over quietly,
    // while a missing view of the other four layers is logged.
    if (PopupContainerView* popups = view->PopupContainer())
        _popupContainer = LobbyMvc::Initialize<PopupContainerController, PopupContainerModel>(
            std::make_shared<PopupContainerModelData>(), popups);
}

// Reached through the view's tutorial layer, not held by this controller. Callers must expect null
// when the view or that layer is missing.
TutorialInfoController* LobbyController::TutorialInfo() const {
    LobbyView* view = View();
    return view && view->TutorialLayer() ? view->TutorialLayer()->InfoController() : nullptr;
}

// Works in two passes: the children are deinitialised first, and the four main layers are released
// only at the end. Those four objects therefore still exist while the tutorial layer and the
// tooltip container shut down. The popup container is the exception and is released before them.
void LobbyController::OnDeInit() {
    if (_background)
        _background->DeInit();
    if (_menuContainer)
        _menuContainer->DeInit();
    if (_hudContainer)
        _hudContainer->DeInit();
    if (_settings)
        _settings->DeInit();
    if (_popupContainer)
        _popupContainer->DeInit();
    _popupContainer.reset();
    if (LobbyView* view = View(); view && view->TutorialLayer())
        view->TutorialLayer()->DeInit();
    if (LobbyView* view = View(); view && view->InfoToolTipContainer())
        view->InfoToolTipContainer()->DeInit();
    _background.reset();
    _menuContainer.reset();
    _hudContainer.reset();
    _settings.reset();
}

void LobbyController::OnShow() {
    if (_background)
        _background->Show();
    if (_hudContainer)
        _hudContainer->Show();
    if (_menuContainer)
        _menuContainer->Show();
    if (_settings)
        _settings->Show();
    if (_popupContainer)
        _popupContainer->Show();
}

void LobbyController::OnHide() {
    if (_background)
        _background->Hide();
    if (_hudContainer)
        _hudContainer->Hide();
    if (_menuContainer)
        _menuContainer->Hide();
    if (_settings)
        _settings->Hide();
    if (_popupContainer)
        _popupContainer->Hide();
}

// Each subscription is kept in a member so that OnRemoveEvents can end it. The handlers capture
// this controller, so they must not outlive it, and they test their target child again at the time
// the event arrives.
void LobbyController::OnAddEvents() {
    if (_menuContainer) {
        _selectionRequested = _menuContainer->HorseSelectionMenuRequestedEvent.Subscribe(
            [this](const void*, const framework::ZEventArgs&) {
                if (_hudContainer)
                    _hudContainer->ActivateHorseSelectionMenu();
            });
        _selectionCloseRequested = _menuContainer->HorseSelectionMenuCloseRequestedEvent.Subscribe(
            [this](const void*, const framework::ZEventArgs&) {
                if (_hudContainer)
                    _hudContainer->DeactivateHorseSelectionMenu();
            });
        // The heads-up display's items are refreshed only once the spin animation has finished.
        // The container can exist without its HUD, hence the second test.
        _slotSpinCompleted = _menuContainer->SlotSpinAnimationCompleteEvent.Subscribe(
            [this](const void*, const framework::ZEventArgs&) {
                if (_hudContainer && _hudContainer->HUD())
                    _hudContainer->HUD()->RefreshHUDItems();
            });
    }
    // The opposite direction: here the heads-up display asks and the horse page goes back to its
    // main menu.
    if (_hudContainer)
        _mainMenuRequested = _hudContainer->HorseMainMenuRequestedEvent.Subscribe(
            [this](const void*, const framework::ZEventArgs&) {
                if (_menuContainer)
                    _menuContainer->ShowHorseMainMenu();
            });
    if (LobbyManager* lobby = LobbyServices::Lobby()) {
        _lobbyStateChanged =
            lobby->LobbyStateChangedEvent.Subscribe(this, &LobbyController::OnLobbyStateChanged);
        _horseMenuStateRequested = lobby->LobbyHorseMenuStateChangeRequestedEvent.Subscribe(
            this, &LobbyController::OnHorseMenuStateChangeRequested);
    }
}

// Assigning an empty subscription lets go of the one held, so this can be called again, or before
// anything was subscribed, without harm.
void LobbyController::OnRemoveEvents() {
    _selectionRequested = {};
    _selectionCloseRequested = {};
    _mainMenuRequested = {};
    _slotSpinCompleted = {};
    _lobbyStateChanged = {};
    _horseMenuStateRequested = {};
}

// The menu container hears of every change, Settings included, before the overlay is touched.
// Going from Home to Settings opens the overlay and returns early. Going from Settings to Home
// closes it, because the previous menu was Settings. Going from Store to Home leaves the overlay
// alone.
void LobbyController::OnLobbyStateChanged(LobbyManager* sender, const LobbyMenuChangedEventArgs& e) {
    if (_menuContainer)
        _menuContainer->ChangeLobbyState(e.Menu);
    if (e.Menu == LobbyMenu::Settings) {
        if (_settings)
            _settings->ActivateSettings();
        return;
    }
    // The page being left is read from the sender, not from the event, so without a sender the
    // overlay is not closed.
    if (sender && sender->PreviousLobbyMenu() == LobbyMenu::Settings && _settings)
        _settings->DeActivateSettings();
}

void LobbyController::OnHorseMenuStateChangeRequested(LobbyManager*,
                                                      const LobbyHorseMenuStateChangeRequestedEventArgs& e) {
    // Requests for other horse menu states are ignored here.
    if (e.MenuState != HorseMenuState::Selection)
        return;
    // The request comes from the lobby manager, so both sides are switched here. When the menu
    // container itself asks for the selection menu, only the heads-up display is told.
    if (_menuContainer)
        _menuContainer->ShowHorseSelectionMenu();
    if (_hudContainer)
        _hudContainer->ActivateHorseSelectionMenu();
}
