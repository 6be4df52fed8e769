/*
 * Builds the play-level popup in code and fills it from its data: the horse, its carrots, the
 * derby's requirements, rewards and cost. Create makes the template; OnShow then runs Init, which
 * writes the texts, reads the gates and sets buttons and containers from them. The gates are the
 * shared state: ReadGates has to run before RefreshButtons and RefreshContainers, which look at
 * the stored answers and ask no manager. While events are attached, changes of the horse's
 * condition or of the multiplier bring the popup up to date. The button handlers pass the work on
 * to the managers, and the start buttons lead to the booster selection.
 */
#include "presentation/common/playlevel/PlayLevelPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/FeatureType.h"
#include "data/config/derby/FormulaHelper.h"
#include "data/config/horse/HorseCalculator.h"
#include "data/config/horse/HorseConditionData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/profile/ProfileData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/lobby/LobbySceneDataStore.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/profile/ProfileManager.h"
#include "managers/tooltip/ToolTipManager.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitBar.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/playlevel/PopupDim.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"
#include "services/ServiceContainer.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/haptics/HapticService.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitButton;
using presentation::KitButtonRole;
using presentation::KitFactory;

// The popup on the 1080 x 1920 canvas, from the card's centre.
constexpr Vec2 kCardSize{960, 1560};
constexpr float kCardY = -20;
constexpr float kNameY = 640;
constexpr Vec2 kHorseFrameAt{0, 420};
constexpr Vec2 kHorseFrameSize{540, 360};
constexpr Vec2 kRatingAt{-350, 470};
constexpr float kRatingSize = 150;
constexpr Vec2 kClassAt{350, 470};
constexpr float kStaminaY = 180;
constexpr float kRequirementY = 40;
constexpr float kChangeHorseX = 290;
constexpr Vec2 kChangeHorseSize{320, 130};
constexpr Vec2 kUnlockSize{820, 150};
// Beside the change button the trophy panel takes the row's left part, clear of the button.
constexpr float kUnlockBesideChangeWidth = 560;
// Works out to 290 - 160 - 20 - 280 = -170. The panel then reaches from -450 to 110 and the button
// from 130 to 450, which leaves a gap of 20.
constexpr float kUnlockBesideChangeX =
    kChangeHorseX - kChangeHorseSize.x / 2 - 20 - kUnlockBesideChangeWidth / 2;
constexpr float kRewardsY = -190;
constexpr Vec2 kRewardsSize{880, 250};
constexpr float kCostY = -420;
constexpr float kStartY = -600;
// Around y -600 the button's lower edge is at -685, inside the card's edge at -780.
constexpr Vec2 kStartSize{480, 170};
constexpr Vec2 kSideButtonSize{400, 160};
constexpr float kMultiplierButtonWidth = 200;
constexpr const char* kRewardLabels[PlayLevelPopup::RewardSlots] = {"1ST", "2ND", "3RD"};
constexpr const char* kMultiplierSfx = "Common_MultiplierTouch_SFXAudioData";
constexpr const char* kStartFirstTouchEvent = "Start_7_touch";
// The first-touch event is sent while this step of the IntroduceDerby part is not complete.
constexpr int kStartFirstTouchStep = 5;
const Color kDark = Color::FromBytes(70, 46, 30);
// Colours what stands between the player and the start: the required class, the trophies to reach
// and the cost in the low-stamina rows.
const Color kLow = Color::FromBytes(229, 37, 51);

AppManagerContainer* Managers() {
    return AppManagerContainer::Instance();
}

// Gives a text the pictures its <sprite=N> tags refer to, N being the index in the list. The
// border and the face are separate texts with the same content, so both need the list; it is
// copied to each, not moved.
void UseGlyphs(framework::BorderedTextUIComponent* text,
               std::vector<std::shared_ptr<engine::Sprite>> glyphs) {
    if (!text)
        return;
    for (engine::Text* part : {text->TextBorder(), text->TextFace()})
        if (part)
            part->spriteAsset = glyphs;
}

std::shared_ptr<engine::Sprite> RemoteSprite(const std::string& name) {
    return LobbyServices::Sprite(name, app::MainKey::RemoteCommon);
}

framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face = Color::White()) {
    return StorePopupLook::Lettering(rt, size, face);
}

// A carrot cost on a dark pill: the carrot, then the number.
framework::BorderedTextUIComponent* CostPill(engine::Transform* parent, const char* name, Vec2 at) {
    // The pill spans -130 to 130. The carrot reaches from -136 to -40, slightly over the left
    // edge, and the number's box from -44 to 116, so widening one means shifting the other.
    RectTransform* pill = KitFactory::Node(name, parent, at, {260, 96});
    StorePopupLook::Kit().Panel(KitFactory::Stretch("Pill", pill), presentation::KitPanel::Counter);
    LobbyKitPieces::Picture(KitFactory::Node("Carrot", pill, {-88, 0}, {96, 96}),
                            "Image_HorseConditionIcon_Carrot", app::MainKey::RemoteCommon);
    return Lettering(KitFactory::Node("Value", pill, {36, 0}, {160, 80}), 52);
}

// "GRAND PRIX DERBY" of GrandPrix: the mode's words in capitals.
std::string TitleOf(DerbyMode mode) {
    std::string out;
    for (char c : std::string(framework::EnumCodec::Name(mode))) {
        // A capital opens a new word unless it is the first letter, which would put a space at the
        // front. A run of capitals is split letter by letter: a mode named "ABc" would read "A
        // BC".
        if (c >= 'A' && c <= 'Z' && !out.empty())
            out += ' ';
        // The capitals are worked out by hand for a to z; digits and other characters pass
        // unchanged.
        out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return out + " DERBY";
}

std::string SceneName() {
    return LobbyServices::CurrentSceneName();
}

}  // namespace

// The template is built here, once per popup, and showing it later just fills it. Build stores
// references to the parts in the component, so the component has to exist before it runs.
PlayLevelPopup* PlayLevelPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<PlayLevelPopup>();
    popup->SetName(PopupName);
    popup->Build();
    return popup;
}

// [SECTION] The popup's template -----------------------------------------------------------------------

void PlayLevelPopup::Build() {
    const presentation::KitFactory& kit = StorePopupLook::Kit();
    auto* root = dynamic_cast<RectTransform*>(&transform());
    RectTransform* card = KitFactory::Node("Card", root, {0, kCardY}, kCardSize);
    kit.Panel(card, presentation::KitPanel::Popup);
    // The card, not the popup's root, carries the show animation: the handler is set up on it here
    // and OnShow plays the pop on _content.
    _content = card;
    SetAnimEventHandler(AddShowPop(card->gameObject()));
    _txtTitle = kit.RibbonTitle(card, "Ribbon", {0, kCardSize.y / 2 - 20}, 760, "DERBY");
    _btnHideFromOverlay = StorePopupLook::CloseButton(card);

    // The horse: its name, its picture on its rarity's frame, rating and class on either side.
    _txtHorseName = Lettering(KitFactory::Node("TxtHorseName", card, {0, kNameY}, {700, 80}), 60);
    // The rarity frames ship with the lobby; in the game scene the kit's inset panel stands under the horse.
    RectTransform* frame = KitFactory::Node("HorseFrame", card, kHorseFrameAt, kHorseFrameSize);
    kit.Panel(KitFactory::Stretch("Inset", frame), presentation::KitPanel::Inset);
    _imgHorseFrame = LobbyKitPieces::Picture(KitFactory::Stretch("Frame", frame),
                                             "Image_Framed_Background_Default", app::MainKey::RemoteCommon);
    // Without a sprite the image is switched off, which leaves the inset panel to be seen. Init
    // repeats the test after it has picked the frame for the horse's rarity.
    _imgHorseFrame->SetEnabled(_imgHorseFrame->sprite() != nullptr);
    _imgHorse = LobbyKitPieces::Picture(KitFactory::Node("ImgHorse", frame, {0, -6}, {330, 330}), "",
                                        app::MainKey::RemoteCommon);
    RectTransform* rating = KitFactory::Node("HorseRatingInfo", card, kRatingAt, {kRatingSize, kRatingSize});
    _imgRating = LobbyKitPieces::Picture(KitFactory::Stretch("Badge", rating), "Image_HorseRating_Large",
                                         app::MainKey::RemoteCommon);
    _txtRating = Lettering(KitFactory::Stretch("Value", rating, 28), 56);
    // The caption belongs to the card, not the badge, and sits just under it: the badge ends at
    // 470 - 75 = 395, and the caption, 50 high around 365, starts at 390.
    KitFactory::Body(KitFactory::Node("Label", card, {kRatingAt.x, kRatingAt.y - 105}, {190, 50}), "RATING",
                     34, kDark);
    RectTransform* horseClass = KitFactory::Node("HorseClass", card, kClassAt, {kRatingSize, kRatingSize});
    _imgClass = LobbyKitPieces::Picture(KitFactory::Stretch("Badge", horseClass), "Image_Horse_Badge_Class1",
                                        app::MainKey::RemoteCommon);
    KitFactory::Body(KitFactory::Node("Label", card, {kClassAt.x, kClassAt.y - 105}, {190, 50}), "CLASS", 34,
                     kDark);

    // Carrots: the bar and the count, with the info button on the right.
    RectTransform* stamina =
        KitFactory::Node("HorseInfoConditionItemUI_Carrot", card, {-40, kStaminaY}, {760, 110});
    kit.Panel(KitFactory::Stretch("Well", stamina), presentation::KitPanel::Inset);
    LobbyKitPieces::Picture(KitFactory::Node("Icon", stamina, {-330, 0}, {100, 100}),
                            "Image_HorseConditionIcon_Carrot", app::MainKey::RemoteCommon);
    _carrotBar = kit.Bar(stamina, "Bar", {20, 0}, {560, 60}, "Orange");
    _txtStamina = Lettering(KitFactory::Node("TxtStamina", stamina, {20, 0}, {540, 60}), 44);
    _btnStamina = kit.Button(card, "Btn_Stamina", {400, kStaminaY}, {120, 120}, KitButtonRole::Neutral, "?");
    // OnBtnStaminaClicked hands both the position and the pivot of this point to the tooltip, so a
    // change to either moves the tooltip. The point lies 70 above the button's centre, 10 over its
    // upper edge.
    _staminaToolTipPoint = KitFactory::Node("StaminaToolTipInfoPoint", card, {400, kStaminaY + 70}, {10, 10});
    _staminaToolTipPoint->SetPivot({0.5f, 0});

    // What the derby asks: an allowed class (with the way to another horse), or trophies for its mode.
    RectTransform* lowClass = KitFactory::Node("LowClassContainer", card, {-180, kRequirementY}, {520, 120});
    kit.Panel(KitFactory::Stretch("Well", lowClass), presentation::KitPanel::Inset);
    _txtRequiredClass.emplace_back(
        Lettering(KitFactory::Stretch("TxtRequiredClass", lowClass, 10), 48, kLow));
    _goLowClass.emplace_back(&lowClass->gameObject());
    // The low-class panel covers -440 to 80 of this row, and the button 130 to 450, so both can
    // show together.
    _btnChangeHorse = kit.Button(card, "Btn_ChangeHorse", {kChangeHorseX, kRequirementY}, kChangeHorseSize,
                                 KitButtonRole::Neutral, "CHANGE");
    // This panel shares the row with the low-class one. RefreshContainers shows this one for a
    // locked mode and the other for an open mode, so they do not overlap.
    RectTransform* unlock =
        KitFactory::Node("GameModeUnlockInfoContainer", card, {0, kRequirementY}, kUnlockSize);
    kit.Panel(KitFactory::Stretch("Well", unlock), presentation::KitPanel::Inset);
    _txtReachTrophy = Lettering(KitFactory::Node("TxtReachTrophy", unlock, {0, 32}, {780, 64}), 40, kLow);
    _txtYouHaveTrophy = Lettering(KitFactory::Node("TxtYouHaveTrophy", unlock, {0, -36}, {780, 60}), 38);
    _goGameModeUnlockInfo = &unlock->gameObject();
    auto trophy = kit.Sprite(app::KitSprites::IconTrophy);
    // The trophy is the sole glyph in the list, which is why the trophy texts in Init use
    // <sprite=0>.
    UseGlyphs(_txtReachTrophy.get(), {trophy});
    UseGlyphs(_txtYouHaveTrophy.get(), {trophy});
    std::vector<std::shared_ptr<engine::Sprite>> classes;
    // The order matters: the badge of class 1 lands at index 0, and Init subtracts one from the
    // class to match.
    for (int i = 1; i <= 4; ++i)
        classes.push_back(RemoteSprite("Image_Horse_Badge_Class" + std::to_string(i)));
    UseGlyphs(_txtRequiredClass.front().get(), classes);

    // The rewards by standing: the plain row, and the multiplier's row with its button beside it.
    auto rewardRow = [&](const char* name, float width, float x,
                         std::vector<engine::Ref<framework::BorderedTextUIComponent>>& texts) {
        // Each call appends its reward texts to the given list in order of standing, so
        // RefreshTexts can pair reward i with text i.
        RectTransform* row = KitFactory::Node(name, card, {x, kRewardsY}, {width, kRewardsSize.y});
        kit.HeaderTitle(row, "Header", {0, kRewardsSize.y / 2 - 20}, 380, "REWARDS");
        kit.Panel(KitFactory::Node("Well", row, {0, -30}, {width, kRewardsSize.y - 70}),
                  presentation::KitPanel::Inset);
        const float column = width / RewardSlots;
        for (int i = 0; i < RewardSlots; ++i) {
            // The centre of column i. For a row 880 wide with three slots a column is about 293,
            // which gives centres near -293, 0 and 293.
            const float cx = -width / 2 + column * (static_cast<float>(i) + 0.5f);
            Lettering(KitFactory::Node("Standing", row, {cx, 10}, {column - 10, 50}), 36)
                ->SetText(kRewardLabels[i]);
            // The coin is placed from the column's left edge, not its centre: 44 in, less half its
            // own 64, leaves a margin of 12 in the wide and the narrow row alike.
            LobbyKitPieces::Picture(KitFactory::Node("Coin", row, {cx - column / 2 + 44, -62}, {64, 64}),
                                    app::KitSprites::IconCoin, app::KitSprites::Group);
            texts.emplace_back(Lettering(KitFactory::Node("Reward", row, {cx + 26, -62}, {column - 70, 64}),
                                         46, Color::FromBytes(255, 210, 63)));
        }
        return row;
    };
    _goNonMultiplierReward =
        &rewardRow("NonMultiplierRewardContainer", kRewardsSize.x, 0, _txtNonMultiplierRewards)->gameObject();
    // The button and a gap of 20 are taken off the row: 880 - 200 - 20 = 660.
    const float multipliedWidth = kRewardsSize.x - kMultiplierButtonWidth - 20;
    RectTransform* multiplied = rewardRow("MultiplierRewardContainer", multipliedWidth,
                                          -kRewardsSize.x / 2 + multipliedWidth / 2, _txtMultiplierRewards);
    _goMultiplierReward = &multiplied->gameObject();
    // The button stands in the multiplier's group, so it goes with that group's row.
    const float rowX = -kRewardsSize.x / 2 + multipliedWidth / 2;
    // Positions inside the row count from the row's centre, so rowX is taken off again. With rowX
    // at -440 + 330 = -110 the button gets 440 - 100 + 110 = 450, which is 340 on the card, and
    // its right edge meets the full row's end at 440.
    _btnChangeMultiplier = kit.Button(multiplied, "Btn_ChangeMultiplier",
                                      {kRewardsSize.x / 2 - kMultiplierButtonWidth / 2 - rowX, -20},
                                      {kMultiplierButtonWidth, 190}, KitButtonRole::Buy, "");
    _txtMultiplier = _btnChangeMultiplier->caption();

    // The start rows: a normal one (the play button under the cost) and a low-stamina one (the cost in
    // red, the horse page to feed it, and the greyed start).
    auto startRows = [&](const char* normalName, const char* lowName, engine::Ref<engine::GameObject>& normal,
                         engine::Ref<engine::GameObject>& low, engine::Ref<KitButton>& normalStart,
                         engine::Ref<KitButton>& lowStart, engine::Ref<KitButton>& getReady) {
        // The group sits at the card's centre, so its children can use the card's own coordinates.
        // It exists to switch the whole row with one SetActive.
        RectTransform* n = KitFactory::Node(normalName, card, {0, 0}, {kCardSize.x, 0});
        _txtCosts.emplace_back();  // filled below in field order
        normal = &n->gameObject();
        normalStart =
            kit.Button(n, "Btn_NormalStaminaStart", {0, kStartY}, kStartSize, KitButtonRole::Go, "PLAY");
        framework::BorderedTextUIComponent* normalCost = CostPill(n, "Cost", {0, kCostY});
        RectTransform* l = KitFactory::Node(lowName, card, {0, 0}, {kCardSize.x, 0});
        low = &l->gameObject();
        framework::BorderedTextUIComponent* lowCost = CostPill(l, "Cost", {0, kCostY});
        // The face turns red while the border keeps its colour. RefreshTexts later replaces the
        // text and sets no colour on the costs, so this is done once.
        if (engine::Text* face = lowCost->TextFace())
            face->SetColor(kLow);
        getReady = kit.Button(l, "Btn_GetReady", {-210, kStartY}, kSideButtonSize, KitButtonRole::Neutral,
                              "FEED HORSE");
        // OnAddEvents gives this button the same handler as the normal starts, and RefreshButtons
        // leaves its interactable state alone.
        lowStart = kit.Button(l, "Btn_LowStaminaStart", {210, kStartY}, kSideButtonSize, KitButtonRole::Grey,
                              "PLAY");
        return std::pair{normalCost, lowCost};
    };
    _txtCosts.clear();
    // The references are passed in the order of the lambda's parameters: normal group, low group,
    // normal start, low start, get ready. Several share a type, so a swap would compile and wire
    // the wrong button.
    auto [mNormal, mLow] = startRows("MultiplierNormalStaminaContainer", "MultiplierLowStaminaContainer",
                                     _goMultiplierNormal, _goMultiplierLow, _btnMultiplierNormalStart,
                                     _btnMultiplierLowStart, _btnMultiplierGetReady);
    auto [pNormal, pLow] =
        startRows("NonMultiplierNormalStaminaContainer", "NonMultiplierLowStaminaContainer",
                  _goNonMultiplierNormal, _goNonMultiplierLow, _btnNonMultiplierNormalStart,
                  _btnNonMultiplierLowStart, _btnNonMultiplierGetReady);
    // The calls above left one empty entry each. They are dropped, and the list is filled as
    // multiplier normal, multiplier low, plain normal, plain low, the order in which CostTexts
    // returns them.
    _txtCosts.clear();
    for (auto* text : {mNormal, mLow, pNormal, pLow})
        _txtCosts.emplace_back(text);
}

// [SECTION] Showing and refreshing ---------------------------------------------------------------------

void PlayLevelPopup::OnShow() {
    // The card is filled before the pop starts, so the animation does not show the content of the
    // last showing.
    Init();
    PlayShowPop(_content ? &_content->gameObject() : nullptr);
}

void PlayLevelPopup::OnHide() {}

void PlayLevelPopup::Init() {
    const auto& data = Data();
    if (!data)
        return;
    // The tutorial finds its buttons by these names; they stay once given.
    if (TutorialHelper::IsPartInProgress(TutorialPartId::IntroduceDerby) && _btnNonMultiplierNormalStart)
        _btnNonMultiplierNormalStart->gameObject().SetName(
            TutorialConfig::TUTORIAL_HOME_PLAY_LEVEL_POPUP_PLAY_BUTTON_NAME);
    // A wider test than the one above: the name is given as long as the part is not complete,
    // whether or not it is the one in progress. OnBtnChangeMultiplierClicked reports its click to
    // the tutorial under this same name.
    if (!TutorialHelper::IsPartComplete(TutorialPartId::IntroduceMultiplier) && _btnChangeMultiplier)
        _btnChangeMultiplier->gameObject().SetName(
            TutorialConfig::TUTORIAL_HOME_PLAY_LEVEL_POPUP_MULTIPLIER_BUTTON_NAME);

    // The horse may be missing, and then the config is null as well. Name and rating become empty
    // in that case, while the class badge, the frame and the horse's picture keep what they had.
    const HorseItemData* horse = data->ActiveHorseItemData.get();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // Init ends.
    const auto& config = horse ? horse->ConfigData : nullptr;
    if (_txtTitle && data->DerbyConfigData)
        _txtTitle->SetText(TitleOf(data->DerbyConfigData->DerbyMode));
    if (_txtHorseName)
        _txtHorseName->SetText(horse ? horse->Name : "");
    if (_txtRating)
        _txtRating->SetText(config ? std::to_string(config->HorseOverallRating) : "");
    if (_imgClass && config)
        _imgClass->SetSprite(engine::AssetSprites::Get(
            app::SpriteResourceProvider::GetHorseClassBadgeSprite(config->HorseClass)));
    if (_imgHorseFrame && config)
        if (auto frame = app::SpriteResourceProvider::GetHorseItemFrame(config->Rarity, config->IsDefault)) {
            _imgHorseFrame->SetSprite(engine::AssetSprites::Get(frame));
            // The sprite may still be missing after the lookup, as where the rarity frames are not
            // at hand, so the image is enabled by what was really set.
            _imgHorseFrame->SetEnabled(_imgHorseFrame->sprite() != nullptr);
        }
    // The tag counts from 0 and the classes from 1: a lowest allowed class of 3 gives <sprite=2>,
    // the badge of class 3 in the list from Build.
    const std::string classText =
        fmt::format("Class <sprite={0}>", static_cast<int>(data->LowestAllowedHorseClass) - 1);
    for (const auto& text : _txtRequiredClass)
        if (text)
            text->SetText(classText);
    if (_txtYouHaveTrophy)
        _txtYouHaveTrophy->SetText(fmt::format("You have {0} <sprite=0>",
                                               data->TrophyData ? data->TrophyData->TotalTrophyCount : 0));
    if (_txtReachTrophy)
        _txtReachTrophy->SetText(
            fmt::format("You need to reach {0} <sprite=0> to play", data->GameModeUnlockTrophyCount));
    if (_imgHorse && config)
        _imgHorse->SetSprite(RemoteSprite(config->HorseSpriteLarge));

    // The last two calls read _gates, so ReadGates has to stay ahead of them. The two before it
    // depend on the data alone.
    RefreshComponents();
    RefreshTexts();
    ReadGates();
    RefreshButtons();
    RefreshContainers();
}

// Lighter than Init: title, horse and trophy texts stay as Init wrote them, and the buttons' state
// is not touched. The class and mode gates behind that state are followed by the horse's condition
// handler, which calls RefreshButtons itself.
void PlayLevelPopup::OnRefresh() {
    RefreshComponents();
    RefreshTexts();
    ReadGates();
    RefreshContainers();
}

void PlayLevelPopup::RefreshComponents() {
    const auto& data = Data();
    const auto carrot = data && data->ActiveHorseItemData
                            ? data->ActiveHorseItemData->GetConditionData(HorseConditionType::Carrot)
                            : nullptr;
    // Without carrot data the bar is given 0 of 1, which is an empty bar with a range that is not
    // zero.
    if (_carrotBar)
        _carrotBar->SetProgress(carrot ? carrot->Value : 0, carrot ? carrot->ValueLimit.Max : 1);
}

void PlayLevelPopup::RefreshTexts() {
    const auto& data = Data();
    if (!data)
        return;
    if (_txtMultiplier)
        _txtMultiplier->SetText(fmt::format("x{0}", data->DerbyMultiplier));
    // The four cost texts all get the same number, so the row that becomes visible is right
    // whichever one it is. The number is taken ready from the data; the multiplier handler in
    // OnAddEvents renews it there.
    for (const auto& text : _txtCosts)
        if (text)
            text->SetText(std::to_string(data->MultipliedHorseCarrotConsume));
    if (data->DerbyConfigData) {
        // The multiplier is already in these amounts, and both reward rows are given the same
        // texts. The containers decide which row is seen.
        const auto rewards = FormulaHelper::GetMultipliedDerbyRewardDataList(
            data->DerbyConfigData->RewardDataList, data->DerbyMultiplier);
        // Rewards beyond the number of texts are passed over by the size tests. If there are fewer
        // rewards than texts, the remaining texts keep what they showed.
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // A currency reward of 150 reads "+150"; a reward of another kind reads "0". The cast
            // gives null for other classes, so it has to be tested before the type.
            const auto* currency = dynamic_cast<const CurrencyRewardData*>(rewards[i].get());
            const std::string text = currency && currency->Type == RewardType::Currency
                                         ? "+" + std::to_string(currency->CurrencyData.Value)
                                         : "0";
            if (i < _txtNonMultiplierRewards.size() && _txtNonMultiplierRewards[i])
                _txtNonMultiplierRewards[i]->SetText(text);
            if (i < _txtMultiplierRewards.size() && _txtMultiplierRewards[i])
                _txtMultiplierRewards[i]->SetText(text);
        }
    }
    const auto carrot = data->ActiveHorseItemData
                            ? data->ActiveHorseItemData->GetConditionData(HorseConditionType::Carrot)
                            : nullptr;
    if (_txtStamina) {
        if (carrot) {
            // The status picks both colours, the face's and the border's, so they change together
            // when the horse passes from one status to another.
            const HorseStatusType status = HorseCalculator::CalculateHorseStatus(*carrot);
            _txtStamina->SetTextColor(app::ColorProvider::GetHorseConditionBarStatusColorHex(status));
            _txtStamina->SetBorderColor(app::ColorProvider::GetHorseStatusBackTextHex(status));
            // The cast cuts off a fraction, so 12.9 of 20 reads "12/20", while the bar is given
            // the uncut value.
            _txtStamina->SetText(
                fmt::format("{0}/{1}", static_cast<int>(carrot->Value), carrot->ValueLimit.Max));
        } else {
            _txtStamina->SetText("0/0");
        }
    }
}

void PlayLevelPopup::ReadGates() {
    const auto& data = Data();
    AppManagerContainer* managers = Managers();
    // Every read starts from the defaults. A gate whose manager is missing then holds its default,
    // not an answer left from an earlier read.
    _gates = {};
    if (!data || !managers)
        return;
    if (ProfileManager* profile = managers->Profile()) {
        // Any state other than Active counts as off, and the popup then uses the plain reward and
        // start rows.
        _gates.multiplier = profile->GetFeatureState(FeatureType::Multiplier) == FeatureState::Active;
        // Without a derby config there is no mode to ask about, so the gate is false and the
        // trophy panel shows.
        _gates.derbyMode =
            data->DerbyConfigData &&
            profile->GetDerbyModeState(data->DerbyConfigData->DerbyMode) == DerbyModeState::Active;
    }
    if (HorseManager* horses = managers->Horse()) {
        _gates.horseClass = horses->AllowEnterGameWithHorseClass(data->DerbyConfigData);
        _gates.stamina = horses->AllowEnterGameWithHorseStatus(data->DerbyConfigData);
    }
}

void PlayLevelPopup::RefreshContainers() {
    // The low-class panel needs an open mode; a locked mode shows the trophy panel in its place.
    // Of the four start rows exactly one is on for each pair of multiplier and stamina: with the
    // multiplier on and too few carrots it is the multiplier's low row, beside the multiplier's
    // rewards.
    const Gates g = _gates;
    for (const auto& go : _goLowClass)
        if (go)
            go->SetActive(g.derbyMode && !g.horseClass);
    auto set = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go)
            go->SetActive(on);
    };
    set(_goGameModeUnlockInfo, !g.derbyMode);
    set(_goMultiplierReward, g.multiplier);
    set(_goMultiplierNormal, g.multiplier && g.stamina);
    set(_goMultiplierLow, g.multiplier && !g.stamina);
    set(_goNonMultiplierReward, !g.multiplier);
    set(_goNonMultiplierNormal, !g.multiplier && g.stamina);
    set(_goNonMultiplierLow, !g.multiplier && !g.stamina);
    // The layout looks at the gates, not at which objects are active, so it depends on the same
    // read as the lines above.
    LayOutRequirementRow();
}

void PlayLevelPopup::LayOutRequirementRow() {
    // The way to another horse keeps its place at the row's right end; the trophies the mode asks for
    // leave it free when it shows, their texts wrapping in the narrower panel.
    const bool beside = !_gates.derbyMode && !_gates.horseClass;
    auto* panel =
        _goGameModeUnlockInfo ? dynamic_cast<RectTransform*>(&_goGameModeUnlockInfo->transform()) : nullptr;
    if (!panel)
        return;
    const float width = beside ? kUnlockBesideChangeWidth : kUnlockSize.x;
    panel->SetAnchoredPosition({beside ? kUnlockBesideChangeX : 0, kRequirementY});
    panel->SetSizeDelta({width, kUnlockSize.y});
    // In the narrow panel the upper text gets room for two lines: 84 high around 22 it spans -20
    // to 64. The lower one, 52 high around -48, spans -74 to -22, just inside the panel's edge at
    // -75. Changing one number means checking the others.
    const float reachY = beside ? 22.0f : 32.0f;
    const float reachHeight = beside ? 84.0f : 64.0f;
    const float haveY = beside ? -48.0f : -36.0f;
    if (auto* reach =
            _txtReachTrophy ? dynamic_cast<RectTransform*>(&_txtReachTrophy->transform()) : nullptr) {
        reach->SetAnchoredPosition({0, reachY});
        // A margin of 20 is kept on either side, so the narrow panel's text is 520 wide and the
        // full one's 780, as in Build.
        reach->SetSizeDelta({width - 40, reachHeight});
    }
    if (auto* have =
            _txtYouHaveTrophy ? dynamic_cast<RectTransform*>(&_txtYouHaveTrophy->transform()) : nullptr) {
        have->SetAnchoredPosition({0, haveY});
        have->SetSizeDelta({width - 40, 52});
    }
}

void PlayLevelPopup::RefreshButtons() {
    // This depends on the class alone, so the button can also show while the mode is locked.
    // LayOutRequirementRow makes room for that case.
    if (_btnChangeHorse)
        _btnChangeHorse->gameObject().SetActive(!_gates.horseClass);
    // Stamina is left out on purpose of this test's scope: too few carrots swap the normal row for
    // the low one in RefreshContainers, so a normal start is not on show then.
    const bool allowed = _gates.horseClass && _gates.derbyMode;
    for (KitButton* button : {_btnMultiplierNormalStart.get(), _btnNonMultiplierNormalStart.get()})
        if (button)
            button->SetInteractable(allowed);
}

// [SECTION] Events -------------------------------------------------------------------------------------

void PlayLevelPopup::OnAddEvents() {
    // Dropping the old listeners first makes a repeated call harmless; otherwise one tap would run
    // its handler twice.
    OnRemoveEvents();
    // Keeps each button together with the id of its listener, since OnRemoveEvents needs both.
    // Missing buttons are skipped.
    auto listen = [this](KitButton* button, void (PlayLevelPopup::*handler)()) {
        if (button)
            _listeners.emplace_back(button,
                                    button->onClick().AddListener([this, handler] { (this->*handler)(); }));
    };
    listen(_btnStamina.get(), &PlayLevelPopup::OnBtnStaminaClicked);
    listen(_btnHideFromOverlay.get(), &PlayLevelPopup::OnHideFromOverlayButtonClicked);
    listen(_btnChangeHorse.get(), &PlayLevelPopup::OnChangeHorseBtnClicked);
    listen(_btnChangeMultiplier.get(), &PlayLevelPopup::OnBtnChangeMultiplierClicked);
    for (KitButton* start : {_btnMultiplierLowStart.get(), _btnMultiplierNormalStart.get(),
                             _btnNonMultiplierLowStart.get(), _btnNonMultiplierNormalStart.get()})
        listen(start, &PlayLevelPopup::OnStartBtnClicked);
    listen(_btnMultiplierGetReady.get(), &PlayLevelPopup::OnGetReadyBtnClicked);
    listen(_btnNonMultiplierGetReady.get(), &PlayLevelPopup::OnGetReadyBtnClicked);

    // The subscription is to the horse held by the data at this moment. If the data gets another
    // horse, the events have to be added again to follow it.
    if (const auto& data = Data(); data && data->ActiveHorseItemData)
        _horseConditionUpdated = data->ActiveHorseItemData->HorseConditionUpdatedEvent.Subscribe(
            [this](HorseItemData*, const HorseConditionUpdatedEventArgs&) {
                // New carrot values can turn the stamina gate, so the gates are read again and the
                // start rows may swap between normal and low, not just the bar and the count.
                RefreshComponents();
                RefreshTexts();
                ReadGates();
                RefreshButtons();
                RefreshContainers();
            });
    AppManagerContainer* managers = Managers();
    if (DerbyManager* derby = managers ? managers->Derby() : nullptr)
        _multiplierUpdated = derby->DerbyMultiplierUpdatedEvent.Subscribe(
            [this](DerbyManager*, const DerbyMultiplierUpdatedEventArgs& args) {
                const auto& data = Data();
                if (!data)
                    return;
                const HorseItemData* horse = data->ActiveHorseItemData.get();
                const auto carrot = horse ? horse->GetConditionData(HorseConditionType::Carrot) : nullptr;
                // The cost depends on the horse, its carrot limits, the mode and the new
                // multiplier. If any of the needed data is missing it becomes 0.
                const int cost = horse && horse->ConfigData && carrot && data->DerbyConfigData
                                     ? FormulaHelper::GetMultipliedHorseCarrotConsume(
                                           horse->ConfigData->HorseCarrotConsumeData, carrot->ValueLimit,
                                           data->DerbyConfigData->DerbyMode, args.MultiplierValue)
                                     : 0;
                // Both values go into the data before Refresh, because RefreshTexts takes the
                // multiplier and the cost from there and not from the event.
                data->DerbyMultiplier = args.MultiplierValue;
                data->MultipliedHorseCarrotConsume = cost;
                Refresh();
            });
    if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr) {
        _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
                // Steps of other parts are ignored. Within this part the rows are raised if the
                // step lists them among its highlights, and lowered if it does not.
                if (e.PartId != TutorialPartId::IntroduceMultiplier)
                    return;
                RaiseRewardContainers(TutorialRaise::Highlights(
                    e.StepData, TutorialHighlightObjectType::PlayLevelPopupMultiplierRewardContainer));
            });
        _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) {
                // There is no test of the part here: whichever step completes, the rows go back
                // down.
                RaiseRewardContainers(false);
            });
    }
}

void PlayLevelPopup::OnRemoveEvents() {
    // The button is tested because the reference may have become empty since the listener was
    // added.
    for (auto& [button, id] : _listeners)
        if (button)
            button->onClick().RemoveListener(id);
    _listeners.clear();
    // The event handlers capture this popup, so their handles are let go together with the click
    // listeners.
    _horseConditionUpdated = {};
    _multiplierUpdated = {};
    _stepStarted = {};
    _stepCompleted = {};
}

void PlayLevelPopup::RaiseRewardContainers(bool raise) {
    // Position i here belongs to _raisedRewards[i], so the order has to stay the same from raise
    // to lower. Both rows are handled, though the multiplier gate shows one at a time; a missing
    // container goes to the Lower branch.
    engine::GameObject* containers[] = {_goMultiplierReward.get(), _goNonMultiplierReward.get()};
    for (int i = 0; i < 2; ++i) {
        if (raise && containers[i])
            _raisedRewards[i].Raise(*containers[i]);
        else
            _raisedRewards[i].Lower();
    }
}

bool PlayLevelPopup::RewardContainersRaised() const {
    return _raisedRewards[0].IsRaised() && _raisedRewards[1].IsRaised();
}

// [SECTION] Buttons ------------------------------------------------------------------------------------

void PlayLevelPopup::OnHideFromOverlayButtonClicked() {
    StorePopupLook::PlayButtonFeedback();
    AppManagerContainer* managers = Managers();
    // As long as the first-time events are not complete, closing the popup also has their
    // integrity verified.
    if (AnalyticsManager* analytics = managers ? managers->Analytics() : nullptr)
        if (!analytics->IsTutorialFTUEEventsCompleted)
            analytics->VerifyTutorialFTUEEventIntegrity();
    StorePopupLook::HidePopup(*this);
}

void PlayLevelPopup::OnGetReadyBtnClicked() {
    StorePopupLook::PlayButtonFeedback();
    AppManagerContainer* managers = Managers();
    const std::string scene = SceneName();
    // The scene decides the way to the horse page. In the lobby the menu changes at once and the
    // popup hides; in the game scene the derby has to end first. In another scene the tap gives
    // feedback and nothing more.
    if (scene == "02 - Lobby") {
        if (LobbyManager* lobby = LobbyServices::Lobby())
            lobby->ChangeLobbyMenu(LobbyMenu::Horse);
        StorePopupLook::HidePopup(*this);
    } else if (scene == "03 - Game") {
        if (BoosterManager* boosters = managers ? managers->Booster() : nullptr)
            boosters->HideBoosterSelectionPopup();
        // The menu is stored before the derby is ended, so the choice is in place before anything
        // that follows from the ending can read it.
        LobbySceneDataStore::SetInitialLobbyMenu(LobbyMenu::Horse);
        if (DerbyManager* derby = managers ? managers->Derby() : nullptr)
            derby->EndCurrentDerby();
    }
}

void PlayLevelPopup::OnStartBtnClicked() {
    StorePopupLook::PlayButtonFeedback();
    AppManagerContainer* managers = Managers();
    if (TutorialHelper::IsTutorialActive()) {
        AnalyticsManager* analytics = managers ? managers->Analytics() : nullptr;
        // The event goes out while the step is open and the first-time events are incomplete, so
        // several taps before then send it several times.
        if (analytics &&
            !TutorialHelper::IsStepComplete(TutorialPartId::IntroduceDerby, kStartFirstTouchStep) &&
            !analytics->IsTutorialFTUEEventsCompleted) {
            analytics->FTUEEvent(AnalyticEventData(kStartFirstTouchEvent));
            analytics->VerifyTutorialFTUEEventIntegrity();
        }
        // The tutorial gets the play button's fixed name whichever of the four start buttons was
        // tapped.
        if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr)
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton, TutorialConfig::TUTORIAL_HOME_PLAY_LEVEL_POPUP_PLAY_BUTTON_NAME,
                0, 1));
    }
    const auto& data = Data();
    // The selection gets the derby config from this popup's data. This popup is not hidden here.
    if (BoosterManager* boosters = managers ? managers->Booster() : nullptr; boosters && data)
        boosters->ShowBoosterSelectionPopup(framework::PopupType::MenuPopup, data->DerbyConfigData);
}

void PlayLevelPopup::OnChangeHorseBtnClicked() {
    StorePopupLook::PlayButtonFeedback();
    AppManagerContainer* managers = Managers();
    const std::string scene = SceneName();
    if (scene == "02 - Lobby") {
        if (LobbyManager* lobby = LobbyServices::Lobby()) {
            // Unlike the feed button's handler, this one also puts the horse menu into its
            // selection state, after the menu itself has been changed.
            lobby->ChangeLobbyMenu(LobbyMenu::Horse);
            lobby->ChangeLobbyHorseMenuState(HorseMenuState::Selection);
        }
        StorePopupLook::HidePopup(*this);
    } else if (scene == "03 - Game") {
        LobbySceneDataStore::SetInitialLobbyMenu(LobbyMenu::Horse);
        if (DerbyManager* derby = managers ? managers->Derby() : nullptr)
            derby->EndCurrentDerby();
    }
}

void PlayLevelPopup::OnBtnStaminaClicked() {
    if (app::ServiceContainer* services = app::ServiceContainer::Instance())
        if (app::HapticService* haptic = services->Haptic())
            haptic->PlayHaptic(app::HapticPreset::SoftImpact);
    AppManagerContainer* managers = Managers();
    ToolTipManager* tips = managers ? managers->ToolTip() : nullptr;
    if (!tips || !_staminaToolTipPoint)
        return;
    // The position is read at the tap, not kept from Build, so it follows the card wherever it
    // stands.
    const engine::Vec3 at = _staminaToolTipPoint->position();
    tips->ShowInfoToolTip(PresentationConfig::GetInfoToolTipText(InfoToolTipType::Stamina), at,
                          _staminaToolTipPoint->pivot());
}

void PlayLevelPopup::OnBtnChangeMultiplierClicked() {
    StorePopupLook::PlayButtonFeedback(kMultiplierSfx);
    AppManagerContainer* managers = Managers();
    if (TutorialHelper::IsTutorialActive())
        if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr)
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton,
                TutorialConfig::TUTORIAL_HOME_PLAY_LEVEL_POPUP_MULTIPLIER_BUTTON_NAME, 0, 1));
    // Nothing is written to the popup here. The new value comes back through
    // DerbyMultiplierUpdatedEvent, whose handler updates the data and the texts. The tutorial has
    // been told of the tap before this.
    if (DerbyManager* derby = managers ? managers->Derby() : nullptr)
        derby->IncreaseDerbyMultiplier(1);
}

// [SECTION] What the tests read ------------------------------------------------------------------------

namespace {
// A part that was not built reads as an empty text, so the readers below need no null tests of
// their own.
std::string TextOf(const framework::BorderedTextUIComponent* text) {
    return text ? text->Text() : "";
}
}  // namespace

std::string PlayLevelPopup::MultiplierText() const {
    return TextOf(_txtMultiplier.get());
}
std::string PlayLevelPopup::StaminaText() const {
    return TextOf(_txtStamina.get());
}
std::string PlayLevelPopup::HorseNameText() const {
    return TextOf(_txtHorseName.get());
}
std::string PlayLevelPopup::YouHaveTrophyText() const {
    return TextOf(_txtYouHaveTrophy.get());
}
std::string PlayLevelPopup::ReachTrophyText() const {
    return TextOf(_txtReachTrophy.get());
}
std::string PlayLevelPopup::RequiredClassText() const {
    // The list is tested first because front() on an empty vector is undefined.
    return _txtRequiredClass.empty() ? "" : TextOf(_txtRequiredClass.front().get());
}
std::vector<std::string> PlayLevelPopup::CostTexts() const {
    std::vector<std::string> out;
    // Hidden rows are included: the result has one entry per start row, in the order set at the
    // end of Build, whatever the gates show.
    for (const auto& text : _txtCosts)
        out.push_back(TextOf(text.get()));
    return out;
}
std::vector<std::string> PlayLevelPopup::MultiplierRewardTexts() const {
    std::vector<std::string> out;
    // One entry per standing, first place first, also while the multiplier row is hidden.
    for (const auto& text : _txtMultiplierRewards)
        out.push_back(TextOf(text.get()));
    return out;
}
std::vector<std::string> PlayLevelPopup::NonMultiplierRewardTexts() const {
    std::vector<std::string> out;
    for (const auto& text : _txtNonMultiplierRewards)
        out.push_back(TextOf(text.get()));
    return out;
}
