// A derby card: its fill from the configuration, its Play button, its rise during the derby
// introduction, and the template it is built from.
#include "presentation/lobby/home/DerbyModeItemView.h"

#include <cctype>

#include <fmt/format.h>

#include "data/config/reward/RewardData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/PopupType.h"
#include "framework/ui/ZButton.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using Pieces = LobbyKitPieces;
using presentation::KitFactory;

// [SECTION] Layout numbers of the card --------------------------------------------------------------------

constexpr Vec2 kCardSize{500, 560};
// Inset of the background face inside the outline face, which leaves a rim of this width showing.
constexpr float kOutlineWidth = 8;
constexpr Vec2 kCaptionPos{0, 236};
constexpr Vec2 kCaptionSize{440, 64};
constexpr float kCaptionTextSize = 50;
constexpr Vec2 kLogoPos{0, 158};
constexpr Vec2 kLogoSize{330, 100};
// The sunken well with the distance, the rounds and the rewards.
constexpr float kInnerTop = 102;
// Top and bottom are measured in the card's coordinates: the well is 102 + 96 = 198 high and its
// centre lies at y = 3.
constexpr float kInnerBottom = -96;
constexpr float kInnerInset = 24;
// This and the two reward heights below are also in card coordinates. Build subtracts the well's
// centre before placing them inside it, so 60 becomes 57.
constexpr float kStatsY = 60;
// Used with both signs: the distance stands to the left of the middle, the rounds to the right.
constexpr float kStatsX = 108;
constexpr float kStatIconSize = 54;
constexpr float kStatTextSize = 40;
constexpr float kRewardLabelY = 8;
constexpr float kRewardValueY = -48;
constexpr float kRewardLabelSize = 30;
constexpr float kRewardValueSize = 36;
constexpr float kRewardIconSize = 40;
// Sets the number of labels, columns and reward texts. Build centres the column of index 1, so
// another count would also need a new formula for x there.
constexpr int kRewardCount = 3;
constexpr const char* kRewardLabels[kRewardCount] = {"1ST", "2ND", "3RD"};
constexpr float kBadgesY = -126;
constexpr float kBadgeSize = 52;
constexpr float kBadgeGap = 12;
// One badge for each horse class value from 1 to 4.
constexpr int kBadgeCount = 4;
constexpr Vec2 kPlayPos{0, -216};
constexpr Vec2 kPlaySize{300, 120};
constexpr Vec2 kRatingPos{-200, 236};
constexpr float kRatingSize = 64;

const Color kText = Color::White();
const Color kTextBorder = Color::FromBytes(34, 18, 70);
const Color kGold = Color::FromBytes(255, 210, 63);

// Looked up on each call instead of being kept; null when there is no manager container, so
// callers check the result.
TutorialManager* Tutorial() {
    AppManagerContainer* managers = LobbyServices::Managers();
    return managers ? managers->Tutorial() : nullptr;
}

void Tint(engine::Image* image, const std::string& hex) {
    if (image)
        framework::ZExtensions::SetColor(*image, hex);
}

// A tintable card face: the kit's white card, sliced.
engine::Image* CardFace(RectTransform* rt) {
    return Pieces::Picture(rt, "Image_Panel_Card", app::KitSprites::Group, true);
}

}  // namespace

// [SECTION] The card ------------------------------------------------------------------------------------

void DerbyModeItemView::SetWidgets(const Widgets& widgets) {
    // The order of the two lists matters: Fill matches rewards by index and takes badge i for
    // class value i + 1. Calling this again replaces both lists instead of adding to them.
    _horseRating = widgets.HorseRating;
    _modeCaption = widgets.ModeCaption;
    _distance = widgets.Distance;
    _roundCount = widgets.RoundCount;
    _rewards.assign(widgets.Rewards.begin(), widgets.Rewards.end());
    _background = widgets.Background;
    _innerBackground = widgets.InnerBackground;
    _outline = widgets.Outline;
    _logo = widgets.Logo;
    _classBadges.assign(widgets.ClassBadges.begin(), widgets.ClassBadges.end());
    _playButton = widgets.PlayButton;
}

std::string DerbyModeItemView::ModeCaptionOf(std::string_view name) {
    std::string caption;
    const std::size_t length = name.size();
    for (std::size_t i = 0; i < length; ++i) {
        caption += name[i];
        // Looks one character ahead: in GrandPrix, i = 4 is the d and the next character is P, so
        // a blank follows the d. The bound i + 2 <= length keeps that look inside the name.
        // Because i starts counting at 1 here, a capital in second place gets no blank before it.
        // The cast is needed because isupper is undefined for negative char values.
        if (i >= 1 && i + 2 <= length && std::isupper(static_cast<unsigned char>(name[i + 1])))
            caption += ' ';
    }
    return caption;
}

const std::string& DerbyModeItemView::ModeCaption() const {
    // The getter returns a reference, so the empty fallback must outlive the call; a static does.
    static const std::string none;
    return _modeCaption ? _modeCaption->Text() : none;
}

const std::string& DerbyModeItemView::DistanceText() const {
    static const std::string none;
    return _distance ? _distance->Text() : none;
}

const std::string& DerbyModeItemView::RoundCountText() const {
    static const std::string none;
    return _roundCount ? _roundCount->Text() : none;
}

std::vector<std::string> DerbyModeItemView::RewardTexts() const {
    std::vector<std::string> texts;
    // A missing text yields an empty string instead of being skipped, so index i still means
    // reward i.
    for (const auto& text : _rewards)
        texts.push_back(text ? text->Text() : std::string());
    return texts;
}

std::vector<bool> DerbyModeItemView::ShownClassBadges() const {
    std::vector<bool> shown;
    // A missing badge counts as not shown, which keeps the indices in step with the class values.
    for (const auto& badge : _classBadges)
        shown.push_back(badge && badge->activeSelf());
    return shown;
}

// False without a model or configuration, so an unfilled card ignores the tutorial's events.
bool DerbyModeItemView::IsSprint() const {
    return _model && _model->DerbyConfigData() && _model->DerbyConfigData()->DerbyMode == DerbyMode::Sprint;
}

void DerbyModeItemView::OnShow() {
    Fill();
}

// Writes the configuration into the widgets, and leaves them untouched if there is none. The local
// shared pointer keeps the configuration alive for the whole fill.
void DerbyModeItemView::Fill() {
    const auto config = _model ? _model->DerbyConfigData() : nullptr;
    if (!config)
        return;
    // Build creates the rating picture, and each fill switches it off.
    if (_horseRating)
        _horseRating->SetActive(false);

    const auto& rewards = config->RewardDataList;
    // Stops at the shorter list: rewards beyond the text slots are not shown, and slots beyond the
    // rewards keep the text they had.
    for (std::size_t i = 0; i < rewards.size() && i < _rewards.size(); ++i) {
        if (!_rewards[i])
            continue;
        // Only currency rewards have an amount to print; another kind, or a null entry, reads "0".
        const auto* currency = dynamic_cast<const CurrencyRewardData*>(rewards[i].get());
        _rewards[i]->SetText(currency ? std::to_string(currency->CurrencyData.Value) : "0");
    }

    const DerbyMode mode = config->DerbyMode;
    // The raw name serves twice: spaced out for the caption, and unspaced in the Play button's
    // object name below.
    const std::string modeName(framework::EnumCodec::Name(mode));
    if (_modeCaption) {
        _modeCaption->SetText(ModeCaptionOf(modeName));
        _modeCaption->SetBorderColor(app::ColorProvider::GetDerbyModeItemDerbyModeTypeBorderTextColor(mode));
    }
    if (_distance)
        _distance->SetText(fmt::format("{0}m", config->TotalRaceDistance));
    // The round count is the length of the list of round configurations, not a number stored
    // separately.
    if (_roundCount)
        _roundCount->SetText(std::to_string(config->RoundConfigDataList.size()));

    Tint(_background.get(), app::ColorProvider::GetDerbyModeItemBgColor(mode));
    Tint(_outline.get(), app::ColorProvider::GetDerbyModeItemBgOutlineColor(mode));
    Tint(_innerBackground.get(), app::ColorProvider::GetDerbyModeItemBgInnerColor(mode));
    if (_logo)
        _logo->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetDerbyModeItemLogoSprite(mode)));

    const auto& allowed = _model->AllowedHorseClassList();
    // Index i maps to class value i + 1. If values 1 and 3 are allowed, badges 0 and 2 are
    // switched on and the others off. Each badge is set either way, so a refill leaves no badge
    // over from an earlier configuration.
    for (std::size_t i = 0; i < _classBadges.size(); ++i)
        if (_classBadges[i])
            _classBadges[i]->SetActive(
                std::find(allowed.begin(), allowed.end(), static_cast<HorseClass>(static_cast<int>(i) + 1)) !=
                allowed.end());

    // The object name is set here because only now is the mode known. It must keep to the format,
    // since the tutorial finds its target by this name.
    if (_playButton)
        _playButton->gameObject().SetName(fmt::format(PlayButtonNameFormat, modeName));
}

void DerbyModeItemView::OnHide() {
    // A card hidden in the middle of a tutorial step must not stay raised, as no later event may
    // come to lower it.
    _raise.Lower();
}

void DerbyModeItemView::OnAddEvents() {
    // The click listener doesn't depend on the tutorial, so Play is wired even when there is no
    // tutorial manager.
    if (_playButton)
        _playButton->AddOnClickListener([this] { OnPlayClicked(); });
    if (TutorialManager* tutorial = Tutorial()) {
        // The callbacks capture this, so the subscriptions are tied to the view's Lifetime, and
        // their handles are kept for OnRemoveEvents to clear.
        _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
                FollowStep(e.PartId, e.StepData);
            },
            Lifetime());
        // Completing a step lowers the Sprint card whichever part the step belongs to. If the next
        // step highlights the card again, its start event raises it through FollowStep.
        _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) {
                if (IsSprint())
                    _raise.Lower();
            },
            Lifetime());
        // The end of a whole part lowers the card too, so it doesn't rely on a last step event.
        _partCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
            [this](TutorialManager*, const TutorialPartCompleteEventArgs&) {
                if (IsSprint())
                    _raise.Lower();
            },
            Lifetime());
    }
}

void DerbyModeItemView::OnRemoveEvents() {
    if (_playButton)
        _playButton->RemoveOnClickListener();
    // Empty handles replace the ones stored by OnAddEvents, which fills them afresh the next time
    // it runs.
    _stepStarted = {};
    _stepCompleted = {};
    _partCompleted = {};
}

// Reacts only on the Sprint card and only to steps of the derby introduction. Within that part, a
// step that highlights something else lowers the card, so the raise follows the current step.
void DerbyModeItemView::FollowStep(TutorialPartId partId, const TutorialStepDataPtr& stepData) {
    if (!IsSprint() || partId != TutorialPartId::IntroduceDerby)
        return;
    if (TutorialRaise::Highlights(stepData, TutorialHighlightObjectType::HomeMenuPlaySprintButton))
        _raise.Raise(gameObject());
    else
        _raise.Lower();
}

// Does up to three things in order: feedback, a report to the active tutorial, then the request
// for the popup. The tutorial branch doesn't return, so a tap during the tutorial still goes on to
// the popup.
void DerbyModeItemView::OnPlayClicked() {
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    // The touch event is sent on each tap until step FirstTouchStepId is complete, not just on the
    // first one.
    if (TutorialHelper::IsTutorialActive()) {
        // Whichever card was tapped, the tutorial hears of the Sprint card it points at.
        if (!TutorialHelper::IsStepComplete(TutorialPartId::IntroduceDerby, FirstTouchStepId))
            if (AnalyticsManager* analytics = managers ? managers->Analytics() : nullptr)
                analytics->FTUEEvent(AnalyticEventData(FirstTouchEvent));
        if (TutorialManager* tutorial = Tutorial())
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton, TutorialConfig::TUTORIAL_HOME_PLAY_DERBY_SPRINT_BUTTON_NAME, 0,
                1));
    }
    // Checked only after the tutorial report, so a missing derby manager or configuration stops
    // the popup but not the tutorial's progress.
    DerbyManager* derby = managers ? managers->Derby() : nullptr;
    if (!derby || !_model || !_model->DerbyConfigData())
        return;
    // Said on the console, so a run shows which derby was asked for even while the popup cannot open.
    engine::Console::Log(fmt::format("DerbyModeItemView: Play: asks for the play-level popup of {0}",
                                     _model->DerbyConfigData()->Id));
    // The popup gets the same shared configuration the card was filled from.
    derby->ShowPlayLevelPopup(framework::PopupType::Default, _model->DerbyConfigData());
}

// [SECTION] The card's template -------------------------------------------------------------------------

DerbyModeItemView* DerbyModeItemView::Build(engine::Transform* parent) {
    // Builds the card with its fixed parts and gathers the changeable ones in Widgets. Texts,
    // colours and badge states that depend on the derby are left to Fill.
    RectTransform* root = KitFactory::Node(TemplateName, parent, {0, 0}, kCardSize);
    RectTransform* outlineRt = KitFactory::Stretch("Outline", root);
    engine::Image* outline = CardFace(outlineRt);
    // An inset of 8 on each side of the 500 x 560 card leaves a face of 484 x 544.
    RectTransform* backRt = KitFactory::Stretch("Background", root, kOutlineWidth);
    engine::Image* background = CardFace(backRt);

    RectTransform* ratingRt = KitFactory::Node("HorseRating", root, kRatingPos, {kRatingSize, kRatingSize});
    Pieces::Picture(ratingRt, "Image_HorseRating_Small", app::MainKey::RemoteCommon);

    framework::BorderedTextUIComponent* caption =
        Pieces::Lettering(KitFactory::Node("ModeCaption", root, kCaptionPos, kCaptionSize), kCaptionTextSize,
                          kText, kTextBorder);
    // The Sprint logo is only the starting picture; Fill puts in the one for the card's mode.
    engine::Image* logo = Pieces::Picture(KitFactory::Node("Logo", root, kLogoPos, kLogoSize),
                                          "Image_DerbyModeItem_Logo_Sprint", app::MainKey::RemoteCommon);

    // Gives a well of 452 x 198: 500 less an inset of 24 on both sides, and 102 less -96.
    const float innerHeight = kInnerTop - kInnerBottom;
    RectTransform* innerRt = KitFactory::Node("InnerBackground", root, {0, (kInnerTop + kInnerBottom) / 2},
                                              {kCardSize.x - 2 * kInnerInset, innerHeight});
    engine::Image* inner = CardFace(innerRt);
    // Subtracted from the heights below, because children of the well are placed from its centre
    // and not from the card's.
    const float innerCentre = (kInnerTop + kInnerBottom) / 2;

    // The distance beside the footsteps, the number of rounds before its word.
    RectTransform* distanceSlot =
        KitFactory::Node("Distance", innerRt, {-kStatsX, kStatsY - innerCentre}, {200, 56});
    // Icon and value share a 200-wide slot: the icon is centred 72 left of its middle, the wider
    // value 26 right of it.
    Pieces::Picture(KitFactory::Node("Icon", distanceSlot, {-72, 0}, {kStatIconSize, kStatIconSize}),
                    "Image_Icon_Moves", app::KitSprites::Group);
    framework::BorderedTextUIComponent* distance = Pieces::Lettering(
        KitFactory::Node("Value", distanceSlot, {26, 0}, {148, 56}), kStatTextSize, kText, kTextBorder);
    RectTransform* roundsSlot =
        KitFactory::Node("Rounds", innerRt, {kStatsX, kStatsY - innerCentre}, {200, 56});
    framework::BorderedTextUIComponent* rounds = Pieces::Lettering(
        KitFactory::Node("Value", roundsSlot, {-64, 0}, {60, 56}), kStatTextSize, kGold, kTextBorder);
    Pieces::Lettering(KitFactory::Node("Label", roundsSlot, {30, 0}, {130, 56}), kRewardLabelSize, kText,
                      kTextBorder, "ROUNDS");

    Widgets widgets;
    // Three equal columns across the well: 452 / 3, about 150.7 each.
    const float columnWidth = (kCardSize.x - 2 * kInnerInset) / kRewardCount;
    for (int i = 0; i < kRewardCount; ++i) {
        // Index 0, 1 and 2 give x of about -150.7, 0 and 150.7, so the middle column sits on the
        // card's axis.
        const float x = (static_cast<float>(i) - 1) * columnWidth;
        Pieces::Lettering(
            KitFactory::Node("RewardLabel", innerRt, {x, kRewardLabelY - innerCentre}, {columnWidth - 8, 40}),
            kRewardLabelSize, kText, kTextBorder, kRewardLabels[i]);
        RectTransform* value =
            KitFactory::Node("Reward", innerRt, {x, kRewardValueY - innerCentre}, {columnWidth - 6, 52});
        // Puts the coin flush with the slot's left edge: the slot is about 144.7 wide, so the
        // coin's centre is at -72.3 + 20 = -52.3.
        Pieces::Picture(KitFactory::Node("Coin", value, {-(columnWidth - 6) / 2 + kRewardIconSize / 2, 0},
                                         {kRewardIconSize, kRewardIconSize}),
                        app::KitSprites::IconCoin, app::KitSprites::Group);
        // The text takes the width the coin leaves, about 104.7, and moves right by half a coin so
        // it starts where the coin ends. Pushed in column order, so the first reward lands under
        // 1ST.
        widgets.Rewards.push_back(Pieces::Lettering(KitFactory::Node("Value", value, {kRewardIconSize / 2, 0},
                                                                     {columnWidth - 6 - kRewardIconSize, 52}),
                                                    kRewardValueSize, kGold, kTextBorder));
    }

    // Four badges and three gaps: 4 * 52 + 3 * 12 = 244.
    const float badgesWidth = kBadgeCount * kBadgeSize + (kBadgeCount - 1) * kBadgeGap;
    for (int i = 0; i < kBadgeCount; ++i) {
        // Centres the row on the card: the first badge is at -122 + 26 = -96 and each next one 64
        // further, at -32, 32 and 96.
        const float x = -badgesWidth / 2 + kBadgeSize / 2 + static_cast<float>(i) * (kBadgeSize + kBadgeGap);
        RectTransform* slot = KitFactory::Node("BadgeSlot", root, {x, kBadgesY}, {kBadgeSize, kBadgeSize});
        // An empty socket shows where a class the derby turns away would stand.
        Pieces::Picture(KitFactory::Stretch("Socket", slot, 10), "Image_Circle_Soft", app::KitSprites::Group)
            ->SetColor(Color(0, 0, 0, 0.25f));
        // Badge and socket are siblings in the slot, so switching the badge off leaves the socket
        // visible.
        RectTransform* badge = KitFactory::Stretch("Badge", slot);
        badge->gameObject().SetName("Badge_Class" + std::to_string(i + 1));
        // The number in the picture's name is the class value, i + 1, the same mapping Fill uses.
        Pieces::Picture(badge, "Image_Horse_Badge_Class" + std::to_string(i + 1), app::MainKey::RemoteCommon);
        widgets.ClassBadges.push_back(&badge->gameObject());
    }

    widgets.PlayButton =
        Pieces::PillButton(root, "Play", kPlayPos, kPlaySize, presentation::KitButtonRole::Go, "PLAY");
    widgets.HorseRating = &ratingRt->gameObject();
    widgets.ModeCaption = caption;
    widgets.Distance = distance;
    widgets.RoundCount = rounds;
    widgets.Background = background;
    widgets.InnerBackground = inner;
    widgets.Outline = outline;
    widgets.Logo = logo;
    // The view is added once the parts exist and gets them at once, since Fill skips widgets it
    // was never given.
    auto* view = root->gameObject().AddComponent<DerbyModeItemView>();
    view->SetWidgets(widgets);
    return view;
}

// The lookup first means repeated calls register the template once, which matters because
// HomeMenuController calls this on each init. The builder makes a card without a parent.
void DerbyModeItemView::RegisterTemplate() {
    if (!engine::ObjectTemplates::Find(app::MainKey::Lobby, TemplateName))
        engine::ObjectTemplates::Register(app::MainKey::Lobby, TemplateName,
                                          [] { return &Build(nullptr)->gameObject(); });
}
