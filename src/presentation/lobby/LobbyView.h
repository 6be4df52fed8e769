#pragma once
// The lobby scene's one root screen, the object template "LobbyView" of the group "Lobby": the layers
// of the background, the pages, the heads-up display with the menu bar, the settings overlay and the
// popups, each a screen of its own placed in the template.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/mvc/ZView.h"
#include "presentation/common/popups/PopupContainerController.h"
#include "presentation/common/tutorial/TutorialContainer.h"
#include "presentation/lobby/BackgroundContainerView.h"
#include "presentation/lobby/LobbyModel.h"
#include "presentation/lobby/hud/LobbyHUDContainerView.h"
#include "presentation/lobby/pages/MenuContainerView.h"
#include "presentation/lobby/settings/LobbySettingsLayerView.h"
#include "presentation/lobby/tutorial/LobbyTutorialInfoView.h"

#include "presentation/common/tooltips/InfoToolTipContainer.h"

class LobbyView : public framework::ZView<LobbyModel, LobbyModelData> {
public:
    static constexpr const char* TemplateName = "LobbyView";
    // Registers the template with the group "Lobby" (once per run).
    static void RegisterTemplate();

    struct Widgets {
        ::BackgroundContainerView* Background = nullptr;
        ::MenuContainerView* MenuContainer = nullptr;
        LobbyHUDContainerView* HUDContainer = nullptr;
        LobbySettingsLayerView* Settings = nullptr;
        // Where the lobby's popups are placed.
        engine::RectTransform* PopupLayer = nullptr;
        // The popup manager's host in the lobby.
        PopupContainerView* PopupContainer = nullptr;
        // The tutorial's bubbles, over everything.
        LobbyTutorialInfoView* TutorialInfo = nullptr;
        // The tutorial's layer that holds them, with its dim, blockers, buttons and hand.
        TutorialContainer* Tutorial = nullptr;
        // The info tool tips, over the popups.
        ::InfoToolTipContainer* InfoToolTipContainer = nullptr;
    };
    void SetWidgets(const Widgets& widgets) {
        _background = widgets.Background;
        _menuContainer = widgets.MenuContainer;
        _hudContainer = widgets.HUDContainer;
        _settings = widgets.Settings;
        _popupLayer = widgets.PopupLayer;
        _popupContainer = widgets.PopupContainer;
        _tutorialInfo = widgets.TutorialInfo;
        _tutorial = widgets.Tutorial;
        _infoToolTipContainer = widgets.InfoToolTipContainer;
    }

    ::BackgroundContainerView* BackgroundContainerView() const { return _background.get(); }
    ::MenuContainerView* MenuContainerView() const { return _menuContainer.get(); }
    LobbyHUDContainerView* HUDContainerView() const { return _hudContainer.get(); }
    LobbySettingsLayerView* SettingsContainerView() const { return _settings.get(); }
    engine::RectTransform* PopupLayer() const { return _popupLayer.get(); }
    PopupContainerView* PopupContainer() const { return _popupContainer.get(); }
    LobbyTutorialInfoView* TutorialInfoView() const { return _tutorialInfo.get(); }
    TutorialContainer* TutorialLayer() const { return _tutorial.get(); }
    ::InfoToolTipContainer* InfoToolTipContainer() const { return _infoToolTipContainer.get(); }

protected:
    // The tutorial's layer, then the tool-tip layer, start with the lobby's screen.
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<::BackgroundContainerView> _background;
    engine::Ref<::MenuContainerView> _menuContainer;
    engine::Ref<LobbyHUDContainerView> _hudContainer;
    engine::Ref<LobbySettingsLayerView> _settings;
    engine::Ref<engine::RectTransform> _popupLayer;
    engine::Ref<PopupContainerView> _popupContainer;
    engine::Ref<LobbyTutorialInfoView> _tutorialInfo;
    engine::Ref<TutorialContainer> _tutorial;
    engine::Ref<::InfoToolTipContainer> _infoToolTipContainer;
};
