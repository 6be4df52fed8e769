/*
 * Builds the profile popup once and fills it anew at each show from the profile manager's saved
 * data. The name field has two modes: read-only, where it shows the saved name unfiltered, and
 * editable, where the typing rules apply; SetFieldEditable and ShowSavedName move it between them.
 * A submitted name goes to the manager and is then read back from it, so the field ends on what is
 * saved, not on what was typed. The avatar sets live from show to hide, while the other widgets
 * stay and are refilled.
 */
#include "presentation/common/popups/ProfilePopup.h"

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ZExtensions.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/popup/PopupName.h"
#include "managers/profile/ProfileManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/common/widgets/PlayerNameRules.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;

constexpr float kCardHeight = 1640;
constexpr Vec2 kAvatarAt{-280, 585};
constexpr float kAvatarSize = 240;
// The field, the edit button and the info line share the room right of the avatar, inside the rim.
constexpr Vec2 kFieldAt{60, 625};
constexpr Vec2 kFieldSize{380, 112};
constexpr Vec2 kEditAt{340, 625};
constexpr Vec2 kEditSize{140, 124};
constexpr Vec2 kInfoAt{140, 522};
constexpr Vec2 kInfoSize{540, 60};
constexpr float kSetsTop = 225;
// Set number i sits at kSetsTop - i * kSetStep: the first at 225, the second at -37, the third at
// -299.
constexpr float kSetStep = 262;
constexpr float kNameTextSize = 52;
// A new player's name is longer than a typed one may be: it shrinks to fit the field.
constexpr float kNameTextSizeMin = 34;
const Color kNameText = Color::FromBytes(255, 255, 255);

// Null while the manager container is not up, so each caller checks the result before use.
ProfileManager* Profile() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Profile() : nullptr;
}

// An empty name or a missing resource service gives a null sprite, which is handed on to
// SetPicture as it is.
std::shared_ptr<engine::Sprite> Shared(const std::string& name) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (name.empty() || !services || !services->Resource())
        return nullptr;
    return engine::AssetSprites::Get(
        app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, app::MainKey::RemoteCommon));
}

// Without a profile or its data this is an empty string, and the field then shows no name.
std::string SavedName() {
    ProfileManager* profile = Profile();
    const auto data = profile ? profile->ProfileData() : nullptr;
    return data ? data->Name : std::string();
}

// A missing profile manager counts as no rename left, which hides the edit button and keeps the
// field read-only.
bool AllowRename() {
    ProfileManager* profile = Profile();
    return profile && profile->AllowUpdatePlayerName();
}

}  // namespace

ProfilePopup::~ProfilePopup() = default;

// The component has to be on the root before Build runs, because Build starts from the component's
// own transform.
ProfilePopup* ProfilePopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName::PROFILE_POPUP_NAME);
    auto* popup = root->gameObject().AddComponent<ProfilePopup>();
    popup->SetName(PopupName::PROFILE_POPUP_NAME);
    popup->Build();
    return popup;
}

// Makes the parts that outlast a hide. Nothing here reads the profile: pictures, name and avatar
// sets are filled by OnShow.
void ProfilePopup::Build() {
    const auto& kit = StorePopupLook::Kit();
    auto* root = dynamic_cast<RectTransform*>(&transform());
    RectTransform* card = StorePopupLook::Card(root, kCardHeight, "PROFILE");
    _btnClose = StorePopupLook::CloseButton(card);

    RectTransform* avatar = KitFactory::Node("SelectedAvatar", card, kAvatarAt, {kAvatarSize, kAvatarSize});
    kit.Panel(KitFactory::Node("Back", avatar, {0, 0}, {kAvatarSize + 20, kAvatarSize + 20}),
              presentation::KitPanel::Counter);
    // The portrait is made before its frame and smaller than it, 240 * 0.8 = 192 against 240, so
    // the frame has a margin of 24 on each side.
    _imgSelectedAvatar = StorePopupLook::Picture(
        KitFactory::Node("ImgSelectedAvatar", avatar, {0, 0}, {kAvatarSize * 0.8f, kAvatarSize * 0.8f}));
    _imgSelectedAvatarFrame = StorePopupLook::Picture(
        KitFactory::Node("ImgSelectedAvatarFrame", avatar, {0, 0}, {kAvatarSize, kAvatarSize}));

    RectTransform* field = KitFactory::Node("IfPlayerName", card, kFieldAt, kFieldSize);
    engine::Image* fieldBack = kit.Panel(field, presentation::KitPanel::Inset);
    // The back is also the input field's target graphic, so it has to take part in raycasts.
    fieldBack->raycastTarget = true;
    engine::Text* text =
        KitFactory::Body(KitFactory::Stretch("Text", field, 24), "", kNameTextSize, kNameText);
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->enableWordWrapping = false;
    text->enableAutoSizing = true;
    text->fontSizeMin = kNameTextSizeMin;
    text->fontSizeMax = kNameTextSize;
    auto* input = field->gameObject().AddComponent<engine::InputField>();
    input->textComponent = text;
    input->targetGraphic = fieldBack;
    input->caretColor = Color::FromBytes(255, 210, 63);
    // This limit and the alphanumeric type hold only until the first show: ShowSavedName lifts
    // both, and SetFieldEditable(true) sets them again before typing starts.
    input->SetCharacterLimit(PlayerNameRules::CharacterLimit);
    input->SetContentType(engine::InputContentType::Alphanumeric);
    input->richText = false;
    input->readOnly = true;
    _ifPlayerName = input;
    _btnEditInputField = kit.Button(card, "Btn_EditInputField", kEditAt, kEditSize,
                                    presentation::KitButtonRole::Neutral, "EDIT");
    RectTransform* info = KitFactory::Node("TxtInfo", card, kInfoAt, kInfoSize);
    KitFactory::Body(info, "Tap EDIT to choose a new name.", 32, Color::FromBytes(90, 70, 140));
    // The game object is kept rather than the text, since RefreshEditState switches the whole line
    // on and off.
    _txtInfo = &info->gameObject();

    auto* title = StorePopupLook::Lettering(KitFactory::Node("AvatarsTitle", card, {0, 400}, {700, 64}), 48);
    title->SetText("AVATARS");
    // The container starts empty and with no height; FillAvatarSets places each set in it by an
    // explicit position.
    _cntAvatarSet = KitFactory::Node("CntAvatarSet", card, {0, 0}, {AvatarSetView::Width, 0});
}

// The avatar record is fetched first because FillImages draws from the stored member, not from the
// manager.
void ProfilePopup::OnShow() {
    ProfileManager* profile = Profile();
    _avatarData = profile ? profile->AvatarData() : nullptr;
    FillImages();
    FillNameField();
    FillAvatarSets();
}

// Without an avatar record or its config the pictures keep what they last showed.
void ProfilePopup::FillImages() {
    const auto config = _avatarData ? _avatarData->AvatarConfigData : nullptr;
    if (!config)
        return;
    StorePopupLook::SetPicture(_imgSelectedAvatar.get(), Shared(config->AvatarSprite));
    StorePopupLook::SetPicture(_imgSelectedAvatarFrame.get(), Shared(config->AvatarFrameSprite));
}

// Each show starts read-only, even if the popup was hidden in the middle of an edit.
void ProfilePopup::FillNameField() {
    ShowSavedName();
    SetFieldEditable(false);
    RefreshEditState();
}

void ProfilePopup::ShowSavedName() {
    engine::InputField* field = _ifPlayerName.get();
    if (!field)
        return;
    // The field filters what it is given, and a new player's name ("Player_" and the device's tail) is
    // not one the player could type: while read-only the field shows the saved name as it is.
    field->SetContentType(engine::InputContentType::Standard);
    // Zero lifts the length limit. Type and limit both have to be relaxed before the text is set,
    // or the saved name would come out filtered or cut. The text is set without notifying
    // listeners because nobody typed it.
    field->SetCharacterLimit(0);
    field->richText = false;
    field->SetTextWithoutNotify(SavedName());
}

// Builds one view and one controller for each set in the unlock dictionary, in the dictionary's
// own order. It appends without clearing, so it relies on OnHide having emptied both the
// controller list and the container since the last fill.
void ProfilePopup::FillAvatarSets() {
    ProfileManager* profile = Profile();
    const auto settings = profile ? profile->AvatarSetSettingsData() : nullptr;
    if (!settings || !settings->AvatarSetUnlockStateDict || !_cntAvatarSet)
        return;
    // Counts the sets placed, not the entries visited: an entry without a config is skipped before
    // the increment and leaves no gap in the column.
    int index = 0;
    for (const auto& [setId, unlocked] : *settings->AvatarSetUnlockStateDict) {
        (void)unlocked;
        const auto config = profile->GetAvatarSetConfigData(setId);
        if (!config)
            continue;
        AvatarSetView* view = AvatarSetView::Build(_cntAvatarSet.get());
        if (auto* rt = dynamic_cast<RectTransform*>(&view->transform()))
            rt->SetAnchoredPosition({0, kSetsTop - static_cast<float>(index) * kSetStep});
        auto controller = std::make_unique<AvatarSetController>();
        controller->Init(std::make_shared<AvatarSetModel>(std::make_shared<AvatarSetModelData>(config)),
                         view);
        // The popup owns the controllers through this list, while the views belong to the
        // container's hierarchy.
        _avatarSetControllers.push_back(std::move(controller));
        ++index;
    }
    // Showing is a second pass, so each set is built, placed and listed before the first one is
    // shown.
    for (auto& set : _avatarSetControllers)
        set->Show();
}

// The order matters: the controllers are ended while their views still exist, then dropped, and
// only then is the container cleared. Skipping either clear would leave the old sets beside the
// new ones at the next show.
void ProfilePopup::OnHide() {
    for (auto& set : _avatarSetControllers)
        if (set)
            set->DeInit();
    _avatarSetControllers.clear();
    if (engine::RectTransform* sets = _cntAvatarSet.get())
        framework::ZExtensions::Clear(*sets);
    if (engine::InputField* field = _ifPlayerName.get())
        field->DeactivateInputField();
}

// Leaving first makes a repeated call harmless: without it a second call would overwrite the
// stored ids, and the earlier listeners could no longer be removed.
void ProfilePopup::OnAddEvents() {
    OnRemoveEvents();
    if (_btnClose)
        _closeListener = _btnClose->onClick().AddListener([this] { OnBtnCloseClicked(); });
    if (_btnEditInputField)
        _editListener = _btnEditInputField->onClick().AddListener([this] { OnBtnEditInputFieldClicked(); });
    if (engine::InputField* field = _ifPlayerName.get())
        _submitListener =
            field->onSubmit.AddListener([this](const std::string& text) { OnInputFieldSubmitted(text); });
    if (ProfileManager* profile = Profile())
        _selectedAvatarUpdated =
            profile->SelectedAvatarUpdatedEvent.Subscribe(this, &ProfilePopup::OnSelectedAvatarUpdated);
}

// An id of 0 means not joined, so this can run before the first OnAddEvents or twice in a row.
// Assigning an empty subscription drops the one held on the manager's event.
void ProfilePopup::OnRemoveEvents() {
    if (_btnClose && _closeListener)
        _btnClose->onClick().RemoveListener(_closeListener);
    if (_btnEditInputField && _editListener)
        _btnEditInputField->onClick().RemoveListener(_editListener);
    if (engine::InputField* field = _ifPlayerName.get(); field && _submitListener)
        field->onSubmit.RemoveListener(_submitListener);
    _closeListener = _editListener = _submitListener = 0;
    _selectedAvatarUpdated = {};
}

// The edit button and its hint appear and vanish together, depending on whether the manager still
// allows a rename.
void ProfilePopup::RefreshEditState() {
    const bool allowed = AllowRename();
    if (_btnEditInputField)
        _btnEditInputField->gameObject().SetActive(allowed);
    if (_txtInfo)
        _txtInfo->SetActive(allowed);
}

// Closing the field leaves its text, type and limit alone; callers that want the saved name back
// call ShowSavedName as well.
void ProfilePopup::SetFieldEditable(bool editable) {
    engine::InputField* field = _ifPlayerName.get();
    if (!field)
        return;
    field->readOnly = !editable;
    if (!editable) {
        field->DeactivateInputField();
        return;
    }
    // Typing keeps the name rules: letters and digits, at most the limit; the text starts from what
    // the rules keep of the saved name.
    field->SetContentType(engine::InputContentType::Alphanumeric);
    field->SetCharacterLimit(PlayerNameRules::CharacterLimit);
    // Setting the field's own text again passes it through the rules just put in place: a saved
    // "Player_12ab" loses its underscore and becomes "Player12ab", then is held to the limit. Done
    // before those two calls, it would change nothing.
    field->SetTextWithoutNotify(field->text());
    field->ActivateInputField();
}

// The right to rename is asked for again at the click, so a stale button cannot open the field.
// The caret goes to the end only if the field did open.
void ProfilePopup::OnBtnEditInputFieldClicked() {
    StorePopupLook::PlayButtonFeedback();
    SetFieldEditable(AllowRename());
    if (engine::InputField* field = _ifPlayerName.get(); field && !field->readOnly)
        field->MoveTextEnd();
}

// Both outcomes leave the field read-only with the saved name in it. The rename right is checked
// here too, since a submit can arrive without the edit button having been pressed.
void ProfilePopup::OnInputFieldSubmitted(const std::string& text) {
    // A name that breaks the rules (too short, or pasted with characters the field refuses) is not
    // saved: the saved name comes back.
    if (!AllowRename() || !PlayerNameRules::IsValid(text)) {
        SetFieldEditable(false);
        ShowSavedName();
        return;
    }
    if (ProfileManager* profile = Profile())
        profile->UpdatePlayerName(text);
    // The field is closed before the name is put back, and the edit state is refreshed last
    // because this rename may have used up the right to another.
    SetFieldEditable(false);
    ShowSavedName();
    RefreshEditState();
}

void ProfilePopup::OnBtnCloseClicked() {
    StorePopupLook::PlayButtonFeedback();
    StorePopupLook::HidePopup(*this);
}

void ProfilePopup::OnSelectedAvatarUpdated(ProfileManager*, const SelectedAvatarUpdatedEventArgs&) {
    // The saved record now names the chosen avatar: draw it again.
    if (ProfileManager* profile = Profile())
        _avatarData = profile->AvatarData();
    // Only the large picture and its frame are redrawn; the avatar sets are not rebuilt here.
    FillImages();
}

// Reads the button's own active flag, so it tells what RefreshEditState last set even while the
// popup itself is hidden.
bool ProfilePopup::IsEditShown() const {
    return _btnEditInputField && _btnEditInputField->gameObject().activeSelf();
}

bool ProfilePopup::IsInfoShown() const {
    return _txtInfo && _txtInfo->activeSelf();
}
