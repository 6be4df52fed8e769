/*
 * Builds the in-race settings popup in code and runs it. Create makes the object and Build fills
 * one card with two faces, the switches and the leave confirmation, which share the same space, so
 * one is active at a time. Each showing runs Init, which puts the switches face back and re-reads
 * the on/off state from SoundSettings; the popup keeps no copy of that state. Taps arrive through
 * listeners added in OnAddEvents and dropped in OnRemoveEvents, so Build must have set the buttons
 * before events are added. Closing goes through HideSelf, and leaving goes to the current game
 * mode.
 */
#include "presentation/game/scene/GameplaySettingsPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "game/mode/manager/NormalModeManager.h"
#include "managers/popup/PopupManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/KitSprites.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;
using presentation::SoundSetting;

constexpr float kCardHeight = 1000;
constexpr Vec2 kRowSize{780, 172};
// Row centres step down from here: 300, 104 and -92 for indexes 0, 1 and 2. Rows are 172 tall, so
// a step of 196 leaves 24 between them. The last row ends at -178, clear of the leave button,
// whose top edge is at -255; a fourth row would run into that button.
constexpr float kRowTop = 300;
constexpr float kRowStep = 196;
constexpr Vec2 kIconBackSize{128, 128};
constexpr Vec2 kToggleSize{176, 92};
constexpr Vec2 kToggleHitSize{200, 140};
constexpr float kRowTextSize = 54;
constexpr Vec2 kWideButtonSize{560, 150};
constexpr float kLeaveGameY = -330;
constexpr Vec2 kChoiceSize{340, 150};
constexpr float kChoiceY = -330;
// Base size for the confirmation texts: the question uses 50 + 10 = 60 and the warning 50 - 8 =
// 42, so a change here moves both.
constexpr float kQuestionTextSize = 50;
constexpr const char* kClickSound = "CommonButton_SFXAudioData";
const Color kRowText = Color::FromBytes(255, 255, 255);

// Carries the two parts of a finished row that Build must keep; Build stores them in the matching
// Switch member, and the rest of the row is reached only through the object tree.
struct BuiltSwitch {
    engine::Button* button = nullptr;
    engine::GameObject* off = nullptr;
};

// One switch row: the setting's icon on its badge, its name and the on/off pill. The off mark covers
// the pill with its off face and strikes the icon through.
BuiltSwitch BuildRow(RectTransform* face, const char* name, int index, const char* icon, const char* label) {
    const auto& kit = StorePopupLook::Kit();
    RectTransform* row =
        KitFactory::Node(name, face, {0, kRowTop - static_cast<float>(index) * kRowStep}, kRowSize);
    kit.Panel(row, presentation::KitPanel::Panel);
    // Offsets are measured from the row's centre: -780 / 2 + 96 = -294 puts the badge near the
    // left edge.
    const Vec2 iconAt{-kRowSize.x / 2 + 96, 0};
    RectTransform* iconBack = KitFactory::Node("IconBack", row, iconAt, kIconBackSize);
    kit.Panel(iconBack, presentation::KitPanel::Counter);
    kit.Icon(KitFactory::Node("Icon", iconBack, {0, 0}, {96, 96}), icon);
    RectTransform* text = KitFactory::Node("Label", row, {-10, 0}, {360, 100});
    auto* lettering = StorePopupLook::Lettering(text, kRowTextSize, kRowText);
    lettering->SetText(label);
    // The lettering is two texts, a border and a face, and both need the same alignment or the
    // outline would come away from the letters.
    lettering->TextBorder()->alignment = engine::TextAnchor::MiddleLeft;
    lettering->TextFace()->alignment = engine::TextAnchor::MiddleLeft;

    // 780 / 2 - 176 / 2 - 30 = 272, which leaves 30 between the pill's right edge (360) and the
    // row's (390). The wider tap area reaches 372, still inside the row.
    const Vec2 toggleAt{kRowSize.x / 2 - kToggleSize.x / 2 - 30, 0};
    // The switch takes taps over a larger area than the pill it draws.
    RectTransform* toggle = KitFactory::Node("Btn_Switch", row, toggleAt, kToggleHitSize);
    auto* hit = toggle->gameObject().AddComponent<engine::Image>();
    // Invisible, yet it still takes taps because raycastTarget is on; it is what gives the button
    // its 200 by 140 area.
    hit->SetColor(Color::Clear());
    hit->raycastTarget = true;
    engine::Image* onFace =
        kit.Icon(KitFactory::Node("SwitchOn", toggle, {0, 0}, kToggleSize), "Image_Toggle_On");
    // Both faces drop their aspect ratio to fill exactly 176 by 92, so the off face hides the on
    // face completely.
    onFace->preserveAspect = false;
    auto* button = toggle->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = hit;

    // Stretched over the whole row, so toggleAt and iconAt mean the same places here as in the
    // row. Being one object, a single SetActive shows or hides the off face and the strike
    // together. It is made last so that it lies over both.
    RectTransform* off = KitFactory::Stretch("OffMarker", row);
    engine::Image* offFace =
        kit.Icon(KitFactory::Node("SwitchOff", off, toggleAt, kToggleSize), "Image_Toggle_Off");
    offFace->preserveAspect = false;
    kit.Icon(KitFactory::Node("IconOff", off, iconAt, {112, 112}), "Image_Icon_Off");
    return {button, &off->gameObject()};
}

}  // namespace

GameplaySettingsPopup* GameplaySettingsPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, GameplayView::SettingsPopupName);
    auto* popup = root->gameObject().AddComponent<GameplaySettingsPopup>();
    popup->SetName(GameplayView::SettingsPopupName);
    popup->Build();
    return popup;
}

// Only creates and stores the parts; listeners are attached in OnAddEvents and the markers get
// their state in Init.
void GameplaySettingsPopup::Build() {
    auto* root = dynamic_cast<RectTransform*>(&transform());
    RectTransform* card = StorePopupLook::Card(root, kCardHeight, "SETTINGS");
    _btnHide = StorePopupLook::CloseButton(card);
    _btnHide->gameObject().SetName("Btn_Hide");
    const auto& kit = StorePopupLook::Kit();

    RectTransform* settings = KitFactory::Stretch("SettingsContainer", card);
    _settingsContainer = &settings->gameObject();
    BuiltSwitch music = BuildRow(settings, "Music", 0, "Image_Icon_Music", "Music");
    BuiltSwitch sfx = BuildRow(settings, "SFX", 1, "Image_Icon_Sound", "Sound");
    BuiltSwitch haptic = BuildRow(settings, "Vibrate", 2, "Image_Icon_Vibrate", "Vibration");
    _music.Button = music.button;
    _music.OffMarker = music.off;
    _sfx.Button = sfx.button;
    _sfx.OffMarker = sfx.off;
    _haptic.Button = haptic.button;
    _haptic.OffMarker = haptic.off;
    _btnLeaveGame = kit.Button(settings, "Btn_LeaveGame", {0, kLeaveGameY}, kWideButtonSize,
                               presentation::KitButtonRole::Leave, "LEAVE RACE");

    RectTransform* confirmation = KitFactory::Stretch("ConfirmationContainer", card);
    _confirmationContainer = &confirmation->gameObject();
    RectTransform* well = KitFactory::Node("Well", confirmation, {0, 130}, {780, 520});
    kit.Panel(well, presentation::KitPanel::Inset);
    auto* question = StorePopupLook::Lettering(KitFactory::Node("Question", well, {0, 110}, {700, 220}),
                                               kQuestionTextSize + 10);
    question->SetText("LEAVE THE\nRACE?");
    KitFactory::Body(KitFactory::Node("Warning", well, {0, -120}, {680, 200}),
                     "If you leave now, this derby\ncounts as a loss.", kQuestionTextSize - 8,
                     Color::FromBytes(255, 236, 200));
    // The pair sits either side of the centre at x = -190 and 190; with buttons 340 wide that
    // leaves a gap of 40.
    _btnLeave = kit.Button(confirmation, "Btn_Leave", {-kChoiceSize.x / 2 - 20, kChoiceY}, kChoiceSize,
                           presentation::KitButtonRole::Leave, "LEAVE");
    _btnStay = kit.Button(confirmation, "Btn_Stay", {kChoiceSize.x / 2 + 20, kChoiceY}, kChoiceSize,
                          presentation::KitButtonRole::Go, "STAY");
    // Both faces fill the card, so this one is switched off until the leave button asks for it.
    confirmation->gameObject().SetActive(false);
}

// Runs on every show, which undoes a confirmation left open by the previous closing and picks up
// settings changed elsewhere since then.
void GameplaySettingsPopup::Init() {
    if (_settingsContainer)
        _settingsContainer->SetActive(true);
    if (_confirmationContainer)
        _confirmationContainer->SetActive(false);
    for (SoundSetting setting : {SoundSetting::Music, SoundSetting::Sfx, SoundSetting::Haptic})
        RefreshMarker(setting);
}

GameplaySettingsPopup::Switch& GameplaySettingsPopup::SwitchOf(SoundSetting setting) {
    switch (setting) {
        case SoundSetting::Music:
            return _music;
        case SoundSetting::Sfx:
            return _sfx;
        case SoundSetting::Haptic:
            break;
    }
    // Haptic leaves the switch by break and lands here, so every path returns a member.
    return _haptic;
}

// Shares the lookup above; the cast only selects the other overload, which changes nothing, and
// the result goes out as const.
const GameplaySettingsPopup::Switch& GameplaySettingsPopup::SwitchOf(SoundSetting setting) const {
    return const_cast<GameplaySettingsPopup*>(this)->SwitchOf(setting);
}

void GameplaySettingsPopup::RefreshMarker(SoundSetting setting) {
    if (engine::GameObject* marker = SwitchOf(setting).OffMarker.get())
        marker->SetActive(!presentation::SoundSettings::IsOn(setting));
}

void GameplaySettingsPopup::OnAddEvents() {
    // Clears earlier listeners first, so a repeated call cannot register twice. With two
    // listeners, one tap would toggle a setting and at once toggle it back.
    OnRemoveEvents();
    auto listen = [this](Switch& s, SoundSetting setting) {
        if (engine::Button* button = s.Button.get())
            s.Listener = button->onClick.AddListener([this, setting] { Toggle(setting); });
    };
    listen(_music, SoundSetting::Music);
    listen(_sfx, SoundSetting::Sfx);
    listen(_haptic, SoundSetting::Haptic);
    if (_btnLeaveGame)
        _leaveGameListener = _btnLeaveGame->onClick().AddListener([this] { OnBtnLeaveGameClicked(); });
    if (_btnLeave)
        _leaveListener = _btnLeave->onClick().AddListener([this] { OnBtnLeaveClicked(); });
    if (_btnStay)
        _stayListener = _btnStay->onClick().AddListener([this] { OnBtnStayClicked(); });
    if (_btnHide)
        _hideListener = _btnHide->onClick().AddListener([this] { OnBtnHideClicked(); });
}

// An id of 0 means no listener. Ids are reset even when the button is gone, so calling this again,
// or before anything was added, does nothing.
void GameplaySettingsPopup::OnRemoveEvents() {
    for (Switch* s : {&_music, &_sfx, &_haptic}) {
        if (engine::Button* button = s->Button.get(); button && s->Listener)
            button->onClick.RemoveListener(s->Listener);
        s->Listener = 0;
    }
    auto drop = [](engine::Ref<presentation::KitButton>& button, std::uint64_t& id) {
        if (button && id)
            button->onClick().RemoveListener(id);
        id = 0;
    };
    drop(_btnLeaveGame, _leaveGameListener);
    drop(_btnLeave, _leaveListener);
    drop(_btnStay, _stayListener);
    drop(_btnHide, _hideListener);
}

void GameplaySettingsPopup::Feedback() {
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlayHaptic(app::HapticPreset::SoftImpact);
    context.PlaySound(kClickSound);
}

void GameplaySettingsPopup::Toggle(SoundSetting setting) {
    // Before the change: switching vibration off still gives this click's pulse, switching it on does not.
    Feedback();
    presentation::SoundSettings::Toggle(setting);
    RefreshMarker(setting);
}

// The switch's own listener calls Toggle directly, as for the other two switches, so work added in
// these three handlers would not run on a tap.
void GameplaySettingsPopup::OnBtnMusicClicked() {
    Toggle(SoundSetting::Music);
}

void GameplaySettingsPopup::OnBtnSfxClicked() {
    Toggle(SoundSetting::Sfx);
}

void GameplaySettingsPopup::OnBtnHapticClicked() {
    Toggle(SoundSetting::Haptic);
}

// Only swaps the faces; the derby is untouched until the leave choice is confirmed.
void GameplaySettingsPopup::OnBtnLeaveGameClicked() {
    if (_settingsContainer)
        _settingsContainer->SetActive(false);
    if (_confirmationContainer)
        _confirmationContainer->SetActive(true);
}

void GameplaySettingsPopup::OnBtnLeaveClicked() {
    Feedback();
    // The scene change that follows takes the popup away with the game scene.
    if (NormalModeManager* mode = GameSceneContext::Current().NormalMode())
        mode->LeaveGame();
}

// Closes the whole popup instead of returning to the switches; the next show starts there through
// Init.
void GameplaySettingsPopup::OnBtnStayClicked() {
    Feedback();
    HideSelf();
}

void GameplaySettingsPopup::OnBtnHideClicked() {
    Feedback();
    HideSelf();
}

void GameplaySettingsPopup::HideSelf() {
    // Through the popup manager when it holds the popup, so its list of open popups stays true.
    PopupManager* popups = GameSceneContext::Current().Popup();
    // Returns early only when the manager reports that it hid the popup. With no manager, a popup
    // it does not list as open, or a refused hide, the popup hides itself below.
    if (popups && popups->IsPopupOpen(Name()) && popups->Hide(Name()))
        return;
    Hide();
}

// Reads the container's own active flag, not whether the popup is on screen: closing leaves both
// flags as they were until the next Init.
bool GameplaySettingsPopup::IsSettingsFaceShown() const {
    return _settingsContainer && _settingsContainer->activeSelf();
}

bool GameplaySettingsPopup::IsConfirmationFaceShown() const {
    return _confirmationContainer && _confirmationContainer->activeSelf();
}

bool GameplaySettingsPopup::IsOffMarkerShown(SoundSetting setting) const {
    const Switch& s = SwitchOf(setting);
    return s.OffMarker && s.OffMarker->activeSelf();
}

engine::Button* GameplaySettingsPopup::SwitchButton(SoundSetting setting) const {
    return SwitchOf(setting).Button.get();
}
