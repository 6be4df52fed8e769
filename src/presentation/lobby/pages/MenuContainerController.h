#pragma once
// The page host: makes the four lobby pages, glides its scroll to the lobby's page, forces the horse page
// back to its main state on every page change, relays the horse page's requests and tells the tutorial
// which page was shown once a glide ends.
#include <memory>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/booster/BoosterMenuController.h"
#include "presentation/lobby/home/HomeMenuController.h"
#include "presentation/lobby/horse/HorseMenuController.h"
#include "presentation/lobby/pages/LobbyPageController.h"
#include "presentation/lobby/pages/MenuContainerView.h"
#include "presentation/lobby/store/StoreMenuController.h"

class MenuContainerController
    : public framework::ZController<MenuContainerModel, MenuContainerModelData, MenuContainerView> {
public:
    LobbyPlainEvent HorseSelectionMenuCloseRequestedEvent;
    LobbyPlainEvent HorseSelectionMenuRequestedEvent;
    LobbyPlainEvent SlotSpinAnimationCompleteEvent;

    void ChangeLobbyState(LobbyMenu menu);
    void ShowHorseMainMenu();
    void ShowHorseSelectionMenu();

    ::HomeMenuController* HomeMenuController() const { return _home.get(); }
    ::HorseMenuController* HorseMenuController() const { return _horse.get(); }
    ::StoreMenuController* StoreMenuController() const { return _store.get(); }
    ::BoosterMenuController* BoosterMenuController() const { return _booster.get(); }
    // The slot machine on the horse page.
    ::SlotController* SlotController() const { return _horse ? _horse->SlotController() : nullptr; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnSnapCompleted(engine::Component* sender, int screenIndex);

    std::unique_ptr<::HomeMenuController> _home;
    std::unique_ptr<::HorseMenuController> _horse;
    std::unique_ptr<::StoreMenuController> _store;
    std::unique_ptr<::BoosterMenuController> _booster;
    framework::ZEventSubscription _snapCompleted;
    framework::ZEventSubscription _horseSelectionRequested;
    framework::ZEventSubscription _slotSpinCompleted;
};
