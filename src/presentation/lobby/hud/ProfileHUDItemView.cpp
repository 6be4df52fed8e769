/*
 * Draws the avatar and frame from the config record that the model's avatar data points to, and
 * opens the profile popup on a tap. RedrawImages is the one path to the images: OnShow runs it
 * once and the avatar event runs it again. The tap listener lives from OnShow to OnHide, the event
 * subscription from OnAddEvents to OnRemoveEvents.
 */
#include "presentation/lobby/hud/ProfileHUDItemView.h"

#include <memory>

#include "engine/ui/Image.h"
#include "framework/ui/PopupType.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/profile/ProfileManager.h"
#include "presentation/common/popups/ProfilePopup.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/MainKey.h"

namespace {

// Looks under RemoteCommon first and falls back to Lobby, so a sprite found under both comes from
// RemoteCommon. An empty name gives null without a lookup.
std::shared_ptr<engine::Sprite> AvatarSprite(const std::string& name) {
    if (name.empty())
        return nullptr;
    if (auto sprite = LobbyServices::Sprite(name, app::MainKey::RemoteCommon))
        return sprite;
    return LobbyServices::Sprite(name, app::MainKey::Lobby);
}

}  // namespace

void ProfileHUDItemView::SetWidgets(const Widgets& widgets) {
    _avatar = widgets.Avatar;
    _frame = widgets.Frame;
    _button = widgets.Button;
}

// Returns early if the model, its avatar data or the config is missing. Avatar and frame are
// looked up apart, so when one sprite is not found that image keeps its old picture while the
// other still changes.
void ProfileHUDItemView::RedrawImages() {
    if (!_model || !_model->Data->AvatarData || !_model->Data->AvatarData->AvatarConfigData)
        return;
    const auto& config = *_model->Data->AvatarData->AvatarConfigData;
    if (_avatar)
        if (auto sprite = AvatarSprite(config.AvatarSprite))
            _avatar->SetSprite(sprite);
    if (_frame)
        if (auto sprite = AvatarSprite(config.AvatarFrameSprite))
            _frame->SetSprite(sprite);
}

void ProfileHUDItemView::OnShow() {
    RedrawImages();
    if (_button)
        _button->AddOnClickListener([this] { OnClick(); });
}

void ProfileHUDItemView::OnHide() {
    if (_button)
        _button->RemoveOnClickListener();
}

void ProfileHUDItemView::OnAddEvents() {
    AppManagerContainer* managers = LobbyServices::Managers();
    if (ProfileManager* profile = managers ? managers->Profile() : nullptr)
        _avatarUpdated = profile->SelectedAvatarUpdatedEvent.Subscribe(
            [this](ProfileManager*, const SelectedAvatarUpdatedEventArgs&) { RedrawImages(); }, Lifetime());
}

void ProfileHUDItemView::OnRemoveEvents() {
    // Ends the subscription, whose handler holds a plain pointer to this view.
    _avatarUpdated = {};
}

void ProfileHUDItemView::OnClick() {
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    if (PopupManager* popups = managers ? managers->Popup() : nullptr)
        popups->Show(PopupManager::CreatePopupConfigData(PopupName::PROFILE_POPUP_NAME,
                                                         framework::PopupType::Modal,
                                                         std::make_shared<ProfilePopupData>(), false));
}
