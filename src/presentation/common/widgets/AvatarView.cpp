/*
 * Builds one avatar, shows its pictures and handles a tap on it. The model's IsSelected flag
 * decides the mark: OnInit takes it from the saved profile, a tap sets it, and SetSelectedState
 * changes it from outside, while RefreshSelection copies it to the scene objects. A tap also sends
 * the id to the profile manager. The avatar that loses the choice is not touched by the tap; its
 * mark goes when its own SetSelectedState gets false.
 */
#include "presentation/common/widgets/AvatarView.h"

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/profile/ProfileManager.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

ProfileManager* Profile() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Profile() : nullptr;
}

}  // namespace

// An empty name or a missing resource service gives a null sprite without any lookup.
static std::shared_ptr<engine::Sprite> AvatarPictureSprite(const std::string& name) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (name.empty() || !services || !services->Resource())
        return nullptr;
    return engine::AssetSprites::Get(
        app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, app::MainKey::RemoteCommon));
}

// The new view has no parent; the caller has to attach it, as AvatarSetController::OnInit does.
AvatarView* AvatarView::Build() {
    const auto& kit = StorePopupLook::Kit();
    RectTransform* rt = RectTransform::Create("AvatarView");
    rt->SetSizeDelta({Size, Size});
    auto* view = rt->gameObject().AddComponent<AvatarView>();
    // Larger than the avatar by 24, so the glow stands out 12 on each side; the unselected backing
    // stands out only 4.
    RectTransform* ring = KitFactory::Node("GoSelected", rt, {0, 0}, {Size + 24, Size + 24});
    auto* glow = kit.Panel(ring, presentation::KitPanel::Counter);
    glow->SetColor(engine::Color::FromBytes(255, 210, 63));
    view->_goSelected = &ring->gameObject();
    RectTransform* notSelected = KitFactory::Node("GoNotSelected", rt, {0, 0}, {Size + 8, Size + 8});
    kit.Panel(notSelected, presentation::KitPanel::Counter);
    view->_goNotSelected = &notSelected->gameObject();
    RectTransform* picture = KitFactory::Node("ImgAvatar", rt, {0, 0}, {Size * 0.8f, Size * 0.8f});
    view->_imgAvatar = StorePopupLook::Picture(picture);
    RectTransform* frame = KitFactory::Node("ImgAvatarFrame", rt, {0, 0}, {Size, Size});
    view->_imgAvatarFrame = StorePopupLook::Picture(frame);
    // A child of the ring, so switching the ring on or off takes the check badge with it.
    RectTransform* check =
        KitFactory::Node("Check", &ring->gameObject().transform(), {Size / 2 - 4, -Size / 2 + 4}, {64, 64});
    kit.Icon(check, "Image_Badge_Check");
    // The whole avatar takes the tap.
    auto* hit = rt->gameObject().AddComponent<engine::Image>();
    // The image is invisible but still a raycast target, which lets it catch taps for the button
    // on the same object.
    hit->SetColor(engine::Color::Clear());
    hit->raycastTarget = true;
    view->_btnSelect = rt->gameObject().AddComponent<engine::Button>();
    view->_btnSelect->targetGraphic = hit;
    return view;
}

void AvatarView::OnShow() {
    const auto& avatar = _model && _model->Data ? _model->Data->AvatarData : nullptr;
    // Without config data the pictures stay as they are, but the selection is still refreshed
    // below.
    if (avatar && avatar->AvatarConfigData) {
        StorePopupLook::SetPicture(_imgAvatar.get(),
                                   AvatarPictureSprite(avatar->AvatarConfigData->AvatarSprite));
        StorePopupLook::SetPicture(_imgAvatarFrame.get(),
                                   AvatarPictureSprite(avatar->AvatarConfigData->AvatarFrameSprite));
    }
    RefreshSelection();
}

void AvatarView::RefreshSelection() {
    // A missing model counts as not selected, so the unselected backing is shown.
    const bool selected = _model && _model->IsSelected;
    if (_goSelected)
        _goSelected->SetActive(selected);
    if (_goNotSelected)
        _goNotSelected->SetActive(!selected);
}

bool AvatarView::IsSelectedShown() const {
    // Both objects are checked, so a state with the two active at once does not count as selected.
    return _goSelected && _goSelected->activeSelf() && !(_goNotSelected && _goNotSelected->activeSelf());
}

void AvatarView::OnAddEvents() {
    // Removing first keeps a repeated call from adding a second listener, which would handle each
    // tap twice.
    OnRemoveEvents();
    if (_btnSelect)
        _selectListener = _btnSelect->onClick.AddListener([this] { OnBtnSelectClicked(); });
}

void AvatarView::OnRemoveEvents() {
    if (_btnSelect && _selectListener)
        _btnSelect->onClick.RemoveListener(_selectListener);
    // Zero stands for no listener, and the test above relies on it to skip a second removal.
    _selectListener = 0;
}

void AvatarView::OnBtnSelectClicked() {
    StorePopupLook::PlayButtonFeedback();
    if (!_model || !_model->Data || !_model->Data->AvatarData)
        return;
    // Marked at once, so the tap shows even when there is no profile manager to report it back.
    _model->IsSelected = true;
    RefreshSelection();
    // The sets mark the choice when the manager tells them; the lock of the set is not asked.
    const std::string id = _model->Data->AvatarData->AvatarId;
    if (ProfileManager* profile = Profile())
        profile->SetSelectedAvatar(id);
}

const std::string& AvatarController::AvatarId() const {
    // The method returns a reference, so the fallback needs a string that outlives the call.
    static const std::string none;
    return _model && _model->Data && _model->Data->AvatarData ? _model->Data->AvatarData->AvatarId : none;
}

void AvatarController::OnInit() {
    ProfileManager* profile = Profile();
    const auto saved = profile ? profile->AvatarData() : nullptr;
    // With no saved avatar, this one starts unselected.
    if (_model)
        _model->IsSelected = saved && saved->AvatarId == AvatarId();
}

void AvatarController::SetSelectedState(bool selected) {
    // The flag is set before the refresh that reads it. Without a view it still stays in the
    // model, where OnShow picks it up later.
    if (_model)
        _model->IsSelected = selected;
    if (AvatarView* view = View())
        view->RefreshSelection();
}
