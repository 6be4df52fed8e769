/*
 * Shows the settings page with a short pop of its panel, hides it again and handles its close
 * button. The button listener is added on show and removed on hide.
 */
#include "presentation/lobby/settings/LobbySettingsLayerView.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "framework/ui/ZButton.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/lobby/LobbyServices.h"

void LobbySettingsLayerView::OnShow() {
    _canvases.Apply(SortingLayer);
    if (_closeButton)
        _closeButton->AddOnClickListener([this] { OnCloseClicked(); });
}

void LobbySettingsLayerView::OnHide() {
    if (_closeButton)
        _closeButton->RemoveOnClickListener();
}

void LobbySettingsLayerView::ShowPage() {
    if (_page)
        _page->SetActive(true);
    if (engine::Transform* panel = _panel.get()) {
        // A pop still running would fight the new one over the panel's scale, so it is stopped
        // before the scale is reset.
        engine::Tweens::Kill(panel);
        panel->SetLocalScale({PopFromScale, PopFromScale, 1});
        engine::Tweens::Scale(*panel, 1.0f, PopDuration).SetEase(engine::Ease::OutBack);
    }
}

void LobbySettingsLayerView::HidePage() {
    if (engine::Transform* panel = _panel.get()) {
        // Stops an unfinished pop and leaves the panel at full size.
        engine::Tweens::Kill(panel);
        panel->SetLocalScale({1, 1, 1});
    }
    if (_page)
        _page->SetActive(false);
}

bool LobbySettingsLayerView::IsPageShown() const {
    return _page && _page->activeSelf();
}

// Closing only asks the lobby to return to its previous page; nothing is hidden here directly.
void LobbySettingsLayerView::OnCloseClicked() {
    LobbyServices::PlayButtonFeedback();
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(lobby->PreviousLobbyMenu());
}
