// The settings page: its switches, links and closing, and the template it is built from.
#include "presentation/lobby/settings/SettingsView.h"

#include <algorithm>
#include <memory>

#include "data/config/Config.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/ZLogger.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/session/SessionManager.h"
#include "presentation/common/settings/SoundSettings.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/pages/MenuContainerView.h"
#include "presentation/lobby/settings/SupportMail.h"
#include "services/ServiceContainer.h"
#include "services/assets/KitSprites.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"
#include "services/screen/UIHelper.h"

namespace {
// Insets of the dim in page units, with no safe-area offset counted; Build applies them as they
// are and OnShow widens them.
constexpr float kHudHeight = 190;
constexpr float kMenuBarClear = 226;
}  // namespace

// Hashed from the same constants that PageAnimations names its states with, so Play finds the
// state; a renamed state must keep using them.
const int SettingsView::OpeningAnimationHash = engine::Animator::StringToHash(OpeningAnimation);
const int SettingsView::ClosingAnimationHash = engine::Animator::StringToHash(ClosingAnimation);

// Takes plain pointers and keeps them as Refs. Any widget may be null, as the methods below test
// each before use, but a button set after OnAddEvents has run gets no listener.
void SettingsView::SetWidgets(const Widgets& widgets) {
    auto keep = [](SwitchRefs& refs, const Switch& from) {
        refs.Button = from.Button;
        refs.Off = from.Off;
        refs.On = from.On;
    };
    keep(_haptic, widgets.Haptic);
    keep(_sfx, widgets.Sfx);
    keep(_music, widgets.Music);
    keep(_guideHand, widgets.GuideHand);
    _progress = widgets.Progress;
    _support = widgets.Support;
    _privacy = widgets.Privacy;
    _close = widgets.Close;
    _outsideClose = widgets.OutsideClose;
    _animator = widgets.Animator;
    _topContainer = widgets.TopContainer;
}

// Three settings are read through SoundSettings, the guide hand straight from the preferences,
// where only a stored 1 counts as on.
bool SettingsView::IsOn(Setting setting) {
    switch (setting) {
        case Setting::Haptic:
            return presentation::SoundSettings::IsOn(presentation::SoundSetting::Haptic);
        case Setting::Sfx:
            return presentation::SoundSettings::IsOn(presentation::SoundSetting::Sfx);
        case Setting::Music:
            return presentation::SoundSettings::IsOn(presentation::SoundSetting::Music);
        case Setting::GuideHand:
            return engine::Preferences::GetInt(PresentationConfig::GUIDE_HAND_SETTING_NAME,
                                               PresentationConfig::GUIDE_HAND_SETTING_DEFAULT_VALUE) == 1;
    }
    return false;
}

SettingsView::SwitchRefs& SettingsView::RefsOf(Setting setting) {
    switch (setting) {
        case Setting::Haptic:
            return _haptic;
        case Setting::Sfx:
            return _sfx;
        case Setting::Music:
            return _music;
        case Setting::GuideHand:
            break;
    }
    return _guideHand;
}

// Refills the one shared _switchView on each call, so the returned reference holds its values only
// until the next call: asking for Sfx, or calling ShowsOn, overwrites what an earlier reference to
// Music shows.
const SettingsView::Switch& SettingsView::SwitchOf(Setting setting) const {
    auto& refs = const_cast<SettingsView*>(this)->RefsOf(setting);
    _switchView = {refs.Button.get(), refs.Off.get(), refs.On.get()};
    return _switchView;
}

// Tells what is drawn, where IsOn tells what is stored. A missing On picture gives false; a
// missing Off picture does not count against it.
bool SettingsView::ShowsOn(Setting setting) const {
    const Switch& s = SwitchOf(setting);
    return s.On && s.On->activeSelf() && !(s.Off && s.Off->activeSelf());
}

// Reads the stored value rather than taking one, so the pictures can only follow the storage. It
// has to run after the write, as in Toggle.
void SettingsView::RefreshSwitch(Setting setting) {
    SwitchRefs& refs = RefsOf(setting);
    const bool on = IsOn(setting);
    if (refs.Off)
        refs.Off->SetActive(!on);
    if (refs.On)
        refs.On->SetActive(on);
}

// Fits the page to the present screen and sets the switches from storage on every show, since
// either may have changed since the last one, then starts the opening.
void SettingsView::OnShow() {
    if (engine::RectTransform* top = _topContainer.get()) {
        const engine::Camera* camera = engine::Camera::main();
        // 9.6 * 200 is the page's own height of 1920, so without a camera the position below has
        // no screen part. A size of 12 gives (2400 - 1920) * 0.5 = 240 units.
        const float size = camera ? camera->orthographicSize() : 9.6f;
        // Under a notch and a home bar the page fits the band left between the heads-up display and the
        // menu bar, as the lobby's other pages do, and the dim around it leaves both in reach.
        const MenuContainerView::SafeBandFit fit = MenuContainerView::FitToSafeBand(
            app::UIHelper::GetTopSafeOffset(), app::UIHelper::GetBottomSafeOffset());
        top->SetLocalScale({fit.scale, fit.scale, 1});
        top->SetAnchoredPosition({0, (size * 200 - 1920) * 0.5f + fit.shift});
        // The dim lies outside the top container, so the fit above does not reach it. The cast
        // gives null if the transform is no RectTransform.
        if (auto* dim =
                _outsideClose ? dynamic_cast<engine::RectTransform*>(&_outsideClose->transform()) : nullptr) {
            // Bottom offsets count when positive, top ones when negative: a bottom offset of 60
            // and a top one of -100 give insets of 226 + 60 = 286 and 190 + 100 = 290.
            dim->SetOffsetMin({0, kMenuBarClear + std::max(0.0f, app::UIHelper::GetBottomSafeOffset())});
            dim->SetOffsetMax({0, -kHudHeight - std::max(0.0f, -app::UIHelper::GetTopSafeOffset())});
        }
    }
    for (Setting setting : {Setting::Haptic, Setting::Sfx, Setting::Music, Setting::GuideHand})
        RefreshSwitch(setting);
    if (_animator)
        _animator->Play(OpeningAnimationHash, 0, 0);
    // OnCloseClicked switches the dim off, so without this a page shown again could not be closed
    // by a tap outside.
    if (_outsideClose)
        _outsideClose->gameObject().SetActive(true);
}

void SettingsView::OnHide() {}

// The listeners capture this, so OnRemoveEvents has to drop them before the view goes. A button
// added here needs an entry there as well.
void SettingsView::OnAddEvents() {
    auto listen = [](const engine::Ref<framework::ZButton>& button, std::function<void()> fn) {
        if (button)
            button->AddOnClickListener(std::move(fn));
    };
    listen(_haptic.Button, [this] { Toggle(Setting::Haptic); });
    listen(_sfx.Button, [this] { Toggle(Setting::Sfx); });
    listen(_music.Button, [this] { Toggle(Setting::Music); });
    listen(_guideHand.Button, [this] { Toggle(Setting::GuideHand); });
    listen(_progress, [this] { OnProgressClicked(); });
    listen(_support, [this] { OnSupportClicked(); });
    listen(_privacy, [this] { OnPrivacyClicked(); });
    listen(_close, [this] { OnCloseClicked(); });
    if (_outsideClose)
        _outsideClose->onClick.AddListener([this] { OnCloseClicked(); });
}

void SettingsView::OnRemoveEvents() {
    for (auto* button : {&_haptic.Button, &_sfx.Button, &_music.Button, &_guideHand.Button, &_progress,
                         &_support, &_privacy, &_close})
        if (*button)
            (*button)->RemoveOnClickListener();
    if (_outsideClose)
        _outsideClose->onClick.RemoveAllListeners();
}

void SettingsView::Feedback() {
    // Before the change, so switching vibration off still gives one last pulse.
    LobbyServices::PlayButtonFeedback();
}

// Feedback comes first, then the write, then the refresh from what was written; swapping the last
// two would show the old state.
void SettingsView::Toggle(Setting setting) {
    Feedback();
    switch (setting) {
        case Setting::Haptic:
            presentation::SoundSettings::Toggle(presentation::SoundSetting::Haptic);
            break;
        case Setting::Sfx:
            presentation::SoundSettings::Toggle(presentation::SoundSetting::Sfx);
            break;
        case Setting::Music:
            presentation::SoundSettings::Toggle(presentation::SoundSetting::Music);
            break;
        case Setting::GuideHand:
            // Writes the opposite of the stored state: 1 becomes 0, and anything that is not 1
            // becomes 1.
            engine::Preferences::SetInt(PresentationConfig::GUIDE_HAND_SETTING_NAME, IsOn(setting) ? 0 : 1);
            break;
    }
    RefreshSwitch(setting);
}

void SettingsView::OnProgressClicked() {
    Feedback();
    framework::ZLogger::Log("Test: Button Progress Clicked.", "DefaultLog", framework::LogLevel::Log);
}

// Opens the mail even when there are no managers or no session; the ids are then empty strings in
// the subject.
void SettingsView::OnSupportClicked() {
    Feedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    SessionManager* session = managers ? managers->Session() : nullptr;
    const std::string sessionId = session ? session->SessionId() : std::string();
    const std::string playerId = session ? session->PlayerId() : std::string();
    engine::AppInfo::OpenURL(SupportMail::Url(Config::SUPPORT_MAIL_ADDRESS, sessionId, playerId));
}

void SettingsView::OnPrivacyClicked() {
    Feedback();
    framework::ZLogger::Log("Test: Button Privacy Clicked.", "DefaultLog", framework::LogLevel::Log);
    engine::AppInfo::OpenURL(Config::PRIVACY_POLICY_URL);
}

// Runs for the close button and for a tap on the dim. Nothing here hides the page itself; without
// a lobby it only plays the closing clip and drops the dim.
void SettingsView::OnCloseClicked() {
    Feedback();
    if (_animator)
        _animator->Play(ClosingAnimationHash, 0, 0);
    // Takes the dim and its button away at once, so a second tap outside cannot ask for another
    // page change while the clip plays.
    if (_outsideClose)
        _outsideClose->gameObject().SetActive(false);
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(lobby->PreviousLobbyMenu());
}

// [SECTION] The page's template -------------------------------------------------------------------------

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;

// Between the heads-up display (190 high) and the menu bar (250 high) of the 1920-high screen.
constexpr float kPanelTop = 760;
// Heights here are measured from the page's centre. Half the ribbon comes off the top, 760 - 88 =
// 672, so the panel is 672 + 500 = 1172 high with its centre at 86.
constexpr float kPanelBottom = -500;
constexpr float kPanelWidth = 980;
constexpr Vec2 kRibbonSize{760, 176};
// How far the close button sticks out past the panel's top right corner: 30 to the right and 40
// up.
constexpr Vec2 kClosePos{30, 40};
constexpr float kCloseSize = 130;
// Rows are centred at 470, 300, 130 and -40, each 150 high with gaps of 20. The last ends at -115;
// the links begin at -150 and the progress button ends at -435, inside the panel's -500.
constexpr float kRowTop = 470;
constexpr float kRowStep = 170;
constexpr Vec2 kRowSize{860, 150};
constexpr float kRowIconSize = 112;
constexpr float kRowTextSize = 48;
// The switch takes a finger-sized tap; its picture keeps its own height inside.
constexpr Vec2 kToggleSize{198, 120};
constexpr float kTogglePictureInset = 9;
constexpr Vec2 kLinkSize{400, 130};
constexpr float kLinksY = -215;
constexpr float kProgressY = -370;
constexpr float kPopFrom = 0.9f;
constexpr float kPopDuration = 0.22f;

const Color kText = Color::White();
const Color kTextBorder = Color::FromBytes(34, 18, 70);
const Color kDim = Color(0.03f, 0.02f, 0.10f, 0.62f);

// Built on the first call and shared by every page made later. The state names must be the
// constants hashed above, as Play looks them up by hash.
std::shared_ptr<const engine::AnimatorController> PageAnimations() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto opening = std::make_shared<engine::AnimationClip>(SettingsView::OpeningAnimation);
        // Brings the scale to 0.9 in the first 0.01 s, so each opening grows from there whatever
        // the card's scale was; OutBack overshoots 1 a little before settling.
        opening->Scale("", 0, 0.01f, {kPopFrom, kPopFrom, 1})
            .Scale("", 0.01f, kPopDuration, {1, 1, 1}, engine::Ease::OutBack);
        auto closing = std::make_shared<engine::AnimationClip>(SettingsView::ClosingAnimation);
        closing->Scale("", 0, kPopDuration * 0.6f, {kPopFrom, kPopFrom, 1}, engine::Ease::InQuad);
        auto c = std::make_shared<engine::AnimatorController>("SettingsMenu");
        int base = c->AddLayer("Base");
        c->AddState(base, "Idle", nullptr);
        c->AddState(base, SettingsView::OpeningAnimation, opening);
        c->AddState(base, SettingsView::ClosingAnimation, closing);
        return c;
    }();
    return controller;
}

SettingsView::Switch BuildRow(RectTransform* panel, const char* name, int index, const std::string& icon,
                              const std::string& label) {
    const auto& kit = LobbyKitPieces::Kit();
    // Row heights are given from the page's centre but children are placed from the panel's, which
    // is 86 higher. Row 0 lands at 470 - 86 = 384 and row 3 at -40 - 86 = -126. Build works out
    // the same centre for the other buttons.
    const float panelCentre = (kPanelTop - kRibbonSize.y / 2 + kPanelBottom) / 2;
    RectTransform* row = KitFactory::Node(
        name, panel, {0, kRowTop - static_cast<float>(index) * kRowStep - panelCentre}, kRowSize);
    kit.Panel(row, presentation::KitPanel::Panel);
    RectTransform* iconBack = KitFactory::Node("IconBack", row, {-kRowSize.x / 2 + 90, 0}, {128, 128});
    kit.Panel(iconBack, presentation::KitPanel::Counter);
    LobbyKitPieces::Picture(
        KitFactory::Node("Icon", iconBack, {0, 0}, {kRowIconSize * 0.8f, kRowIconSize * 0.8f}), icon,
        app::KitSprites::Group);
    RectTransform* text = KitFactory::Node("Label", row, {-40, 0}, {420, 100});
    auto* lettering = LobbyKitPieces::Lettering(text, kRowTextSize, kText, kTextBorder, label);
    // Border and face are two texts on top of each other and need the same alignment, or the
    // outline would part from the letters.
    lettering->TextBorder()->alignment = engine::TextAnchor::MiddleLeft;
    lettering->TextFace()->alignment = engine::TextAnchor::MiddleLeft;
    RectTransform* toggle =
        KitFactory::Node("Switch", row, {kRowSize.x / 2 - kToggleSize.x / 2 - 30, 0}, kToggleSize);
    SettingsView::Switch s;
    s.Button = LobbyKitPieces::Pressable(toggle);
    RectTransform* off = KitFactory::Stretch("Off", toggle);
    LobbyKitPieces::Picture(off, "Image_Toggle_Off", app::KitSprites::Group);
    RectTransform* on = KitFactory::Stretch("On", toggle);
    for (RectTransform* picture : {off, on}) {
        picture->SetOffsetMin({0, kTogglePictureInset});
        picture->SetOffsetMax({0, -kTogglePictureInset});
    }
    LobbyKitPieces::Picture(on, "Image_Toggle_On", app::KitSprites::Group);
    s.Off = &off->gameObject();
    s.On = &on->gameObject();
    return s;
}

}  // namespace

SettingsView* SettingsView::Build(engine::Transform* parent) {
    RectTransform* root = KitFactory::Stretch("SettingsView", parent);
    const auto& kit = LobbyKitPieces::Kit();

    // The dim outside the panel takes the taps meant for the page behind and closes the page; the heads-up
    // display and the menu bar stay in reach.
    RectTransform* dim = KitFactory::Stretch("OutsideClose", root);
    dim->SetOffsetMin({0, kMenuBarClear});
    dim->SetOffsetMax({0, -kHudHeight});
    auto* dimImage = dim->gameObject().AddComponent<engine::Image>();
    dimImage->SetColor(kDim);
    dimImage->raycastTarget = true;
    auto* outside = dim->gameObject().AddComponent<engine::Button>();
    outside->targetGraphic = dimImage;

    RectTransform* top = KitFactory::Node("TopContainer", root, {0, 0}, {1080, 1920});
    // The animator scales the card, not TopContainer, whose scale OnShow sets for the safe band;
    // on one node the two would overwrite each other.
    RectTransform* card = KitFactory::Node("Card", top, {0, 0}, {1080, 1920});
    auto* animator = card->gameObject().AddComponent<engine::Animator>();
    animator->SetController(PageAnimations());

    const float panelTop = kPanelTop - kRibbonSize.y / 2;
    RectTransform* panel = KitFactory::Node("Panel", card, {0, (panelTop + kPanelBottom) / 2},
                                            {kPanelWidth, panelTop - kPanelBottom});
    kit.Panel(panel, presentation::KitPanel::Popup);
    kit.RibbonTitle(card, "Ribbon", {0, panelTop}, kRibbonSize.x, "Settings");

    Widgets widgets;
    widgets.Music = BuildRow(panel, "Music", 0, "Image_Icon_Music", "Music");
    widgets.Sfx = BuildRow(panel, "SFX", 1, "Image_Icon_Sound", "Sound Effects");
    widgets.Haptic = BuildRow(panel, "Vibrate", 2, "Image_Icon_Vibrate", "Vibration");
    widgets.GuideHand = BuildRow(panel, "GuideHand", 3, "Image_Icon_Hand", "Guide Hand");

    const float panelCentre = (panelTop + kPanelBottom) / 2;
    widgets.Support =
        LobbyKitPieces::PillButton(panel, "Support", {-kLinkSize.x / 2 - 20, kLinksY - panelCentre},
                                   kLinkSize, presentation::KitButtonRole::Neutral, "Support");
    widgets.Privacy =
        LobbyKitPieces::PillButton(panel, "Privacy", {kLinkSize.x / 2 + 20, kLinksY - panelCentre}, kLinkSize,
                                   presentation::KitButtonRole::Neutral, "Privacy");
    widgets.Progress = LobbyKitPieces::PillButton(panel, "Progress", {0, kProgressY - panelCentre}, kLinkSize,
                                                  presentation::KitButtonRole::Grey, "Progress");

    // Flush in the corner plus kClosePos, from the panel's centre: x = 490 - 65 + 30 = 455 and y =
    // 586 - 65 + 40 = 561.
    RectTransform* close = KitFactory::Node("Close", panel,
                                            {kPanelWidth / 2 - kCloseSize / 2 + kClosePos.x,
                                             (panelTop - kPanelBottom) / 2 - kCloseSize / 2 + kClosePos.y},
                                            {kCloseSize, kCloseSize});
    LobbyKitPieces::Picture(close, "Image_Button_Close", app::KitSprites::Group);
    widgets.Close = LobbyKitPieces::Pressable(close);

    widgets.OutsideClose = outside;
    widgets.Animator = animator;
    widgets.TopContainer = top;
    // The view is added once all its widgets exist and gets them before Build returns, so the
    // caller never sees it without them.
    auto* view = root->gameObject().AddComponent<SettingsView>();
    view->SetWidgets(widgets);
    return view;
}
