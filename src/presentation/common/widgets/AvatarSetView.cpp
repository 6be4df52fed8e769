/*
 * Builds one avatar set and runs the avatars in it. Build creates the object tree, and the
 * controller's OnInit fills the row with a view and a controller for each id, to which show, hide
 * and deinit are then passed on. The view's OnShow works out the lock cover and the requirement
 * text from the trophy and profile managers. When the chosen avatar changes, the profile manager's
 * event reaches the controller, which updates the mark on each of its avatars.
 */
#include "presentation/common/widgets/AvatarSetView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

constexpr float kAvatarGap = 40;
constexpr float kAvatarsY = 22;
// With a Height of 250 this gives -125 + 36 = -89, which is 36 above the bottom edge when measured
// from the set's centre.
constexpr float kRequirementY = -AvatarSetView::Height / 2 + 36;
// Formatting fills in only the braces; the sprite tag passes through unchanged for the text
// component, which Build prepares with UseTrophyGlyph.
constexpr const char* kRequirementFormat = "REACH TO UNLOCK: <sprite=0> {0}";

AppManagerContainer* Managers() {
    return AppManagerContainer::Instance();
}

ProfileManager* Profile() {
    AppManagerContainer* managers = Managers();
    return managers ? managers->Profile() : nullptr;
}

}  // namespace

AvatarSetView* AvatarSetView::Build(engine::Transform* parent) {
    const auto& kit = StorePopupLook::Kit();
    RectTransform* rt = KitFactory::Node("AvatarSetView", parent, {0, 0}, {Width, Height});
    kit.Panel(rt, presentation::KitPanel::Inset);
    auto* view = rt->gameObject().AddComponent<AvatarSetView>();
    view->_cntAvatarParent =
        KitFactory::Node("CntAvatarParent", rt, {0, kAvatarsY}, {Width - 40, AvatarView::Size});
    // The cover lies over the avatars without taking their taps: a locked set's avatar can still be
    // chosen, as the profile manager allows.
    RectTransform* locked = KitFactory::Stretch("GoLockedState", rt, 4);
    auto* shade = kit.Panel(locked, presentation::KitPanel::Counter);
    shade->SetColor(engine::Color::FromBytes(10, 6, 30, 150));
    kit.Icon(KitFactory::Node("Lock", locked, {0, kAvatarsY}, {110, 110}), "Image_Badge_Lock");
    view->_goLockedState = &locked->gameObject();
    view->_txtRequirements = StorePopupLook::Lettering(
        KitFactory::Node("TxtRequirements", rt, {0, kRequirementY}, {Width - 60, 56}), 40);
    StorePopupLook::UseTrophyGlyph(view->_txtRequirements.get());
    return view;
}

engine::Transform* AvatarSetView::CntAvatarParent() const {
    return _cntAvatarParent.get();
}

void AvatarSetView::OnShow() {
    const auto& set = _model && _model->Data ? _model->Data->AvatarSetConfigData : nullptr;
    if (!set)
        return;
    AppManagerContainer* managers = Managers();
    TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
    // Zero, also used when there is no trophy manager, means there is no count to show.
    const int count = trophies ? trophies->GetAvatarSetUnlockTrophyCount(set->Id) : 0;
    ProfileManager* profile = Profile();
    // Without a profile manager the set is treated as locked.
    const bool unlocked = profile && profile->GetAvatarSetState(set->Id);
    // A set already open asks for nothing more, so it shows no requirement.
    const bool required = count != 0 && !unlocked;
    // A locked set with a count of 30 shows the text ending in 30; a locked set with a count of 0
    // shows the cover alone.
    if (_txtRequirements) {
        _txtRequirements->gameObject().SetActive(required);
        if (required)
            _txtRequirements->SetText(fmt::format(kRequirementFormat, count));
    }
    if (_goLockedState)
        _goLockedState->SetActive(!unlocked);
}

bool AvatarSetView::IsLockedShown() const {
    return _goLockedState && _goLockedState->activeSelf();
}

bool AvatarSetView::IsRequirementShown() const {
    return _txtRequirements && _txtRequirements->gameObject().activeSelf();
}

std::string AvatarSetView::RequirementText() const {
    return _txtRequirements ? _txtRequirements->Text() : std::string();
}

AvatarSetController::~AvatarSetController() = default;

void AvatarSetController::OnInit() {
    const auto& set = _model && _model->Data ? _model->Data->AvatarSetConfigData : nullptr;
    AvatarSetView* view = View();
    ProfileManager* profile = Profile();
    if (!set || !view)
        return;
    const auto& ids = set->AvatarIdList;
    // Full width of the row: three avatars take three sizes and two gaps, so 3 * Size + 80. The
    // empty case is tested because subtracting 1 from an unsigned size of 0 would wrap to a huge
    // number.
    const float total = static_cast<float>(ids.size()) * AvatarView::Size +
                        static_cast<float>(ids.empty() ? 0 : ids.size() - 1) * kAvatarGap;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto avatar = std::make_shared<AvatarData>(ids[i]);
        // With no profile manager the config stays null, and AvatarView::OnShow then leaves the
        // pictures unset.
        avatar->AvatarConfigData = profile ? profile->GetAvatarScriptableConfigData(ids[i]) : nullptr;
        AvatarView* avatarView = AvatarView::Build();
        avatarView->transform().SetParent(view->CntAvatarParent(), false);
        // Centres the row on its parent. For three avatars the x positions come to -(Size + 40), 0
        // and Size + 40.
        if (auto* rt = dynamic_cast<RectTransform*>(&avatarView->transform()))
            rt->SetAnchoredPosition(
                {-total / 2 + AvatarView::Size / 2 + static_cast<float>(i) * (AvatarView::Size + kAvatarGap),
                 0});
        auto controller = std::make_unique<AvatarController>();
        // The model must already carry the avatar data, because AvatarController::OnInit compares
        // its id with the saved choice.
        controller->Init(std::make_shared<AvatarModel>(std::make_shared<AvatarModelData>(avatar)),
                         avatarView);
        _avatarControllers.push_back(std::move(controller));
    }
    // Tells whoever listens already (the heads-up display's profile item) which avatar is chosen.
    if (profile)
        profile->GetAvatarSelectedState();
}

// Each avatar is ended before clear destroys its controller, and the emptied list keeps a later
// OnInit from adding to old entries.
void AvatarSetController::OnDeInit() {
    for (auto& avatar : _avatarControllers)
        if (avatar)
            avatar->DeInit();
    _avatarControllers.clear();
}

void AvatarSetController::OnShow() {
    for (auto& avatar : _avatarControllers)
        if (avatar)
            avatar->Show();
}

void AvatarSetController::OnHide() {
    for (auto& avatar : _avatarControllers)
        if (avatar)
            avatar->Hide();
}

void AvatarSetController::OnAddEvents() {
    if (ProfileManager* profile = Profile())
        _selectedAvatarUpdated = profile->SelectedAvatarUpdatedEvent.Subscribe(
            this, &AvatarSetController::OnSelectedAvatarUpdated);
}

void AvatarSetController::OnRemoveEvents() {
    _selectedAvatarUpdated = {};
}

void AvatarSetController::OnSelectedAvatarUpdated(ProfileManager*,
                                                  const SelectedAvatarUpdatedEventArgs& args) {
    // Every avatar is set, not just the chosen one, so the previous mark goes too. For ids a, b
    // and c and an event for b, only b is marked; a choice made in another set clears all three.
    for (auto& avatar : _avatarControllers)
        if (avatar)
            avatar->SetSelectedState(avatar->AvatarId() == args.AvatarId);
}
