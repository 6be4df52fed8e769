/*
 * Decides what the detail of one horse shows and draws it. Show() turns the data into a Look, and
 * Build() reads that Look to create the pieces, so Show() has to run before Build().
 * RefreshState() is shared by both and by OnActiveHorseUpdated(); it recomputes whether the horse
 * can be used and swaps the button and the info line, which sit in the same place. Clicks leave
 * through the Services callbacks, which are tested before each call and may be left empty.
 */
#include "presentation/common/popups/HorseSelectionPopup.h"

#include <fmt/format.h>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/horse/HorseCalculator.h"
#include "data/config/horse/HorseConditionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/horse/HorseIdleRig.h"
#include "presentation/lobby/horse/HorsePageTemplates.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"
#include "services/assets/ColorProvider.h"

namespace {

using engine::Vec2;

// The popup on the 1080 x 1920 canvas.
constexpr Vec2 kPanelSize{920, 1300};
// Positions are measured from the middle of the parent with y upwards. The frame is a child of the
// panel, while the horse, rating and lock positions below are relative to the frame, not the
// panel.
constexpr Vec2 kPictureAt{0, 250};
constexpr Vec2 kPictureSize{780, 520};
constexpr Vec2 kHorseAt{0, -10};
constexpr Vec2 kHorseSize{400, 400};
// The rating badge on the frame's top left corner, the lock on its top right.
constexpr Vec2 kRatingAt{-290, 170};
constexpr float kRatingSize = 150;
constexpr Vec2 kLockAt{300, 180};
// The three rows fall at -70, -158 and -246. A row is 60 high, so the last one ends at -276, above
// the stamina row, whose top is at -295.
constexpr float kStatsTop = -70;
constexpr float kStatsPitch = 88;
constexpr Vec2 kStaminaAt{-60, -345};
constexpr Vec2 kStaminaSize{600, 100};
// The stamina row spans x from -360 to 240 and this button from 260 to 380, so a wider row or
// button soon closes the gap of 20.
constexpr Vec2 kStaminaButtonAt{320, -345};
constexpr float kStaminaButtonSize = 120;
constexpr Vec2 kBottomAt{0, -535};
// The {0} is filled by fmt; the sprite tag passes through it untouched and picks entry 0 of the
// sprite asset that Build() sets on the text.
constexpr const char* kReachToUnlock = "Reach to Unlock\n{0} <sprite=0>";
constexpr const char* kAlreadyInUse = "IN USE";
constexpr const char* kCheckDailyDeals = "Find this horse in the Daily Deals";
// Indexed by the number of the stat's type, not by its row, so the order here must match that
// enum.
constexpr const char* kStatNames[] = {"SPEED", "ACCELERATION", "DURABILITY"};

// White is the starting colour, and the result of the parse is not checked.
engine::Color FromHex(const std::string& hex) {
    engine::Color c = engine::Color::White();
    engine::Color::TryParseHex(hex, c);
    return c;
}

}  // namespace

// The horse in the data must not be null: Show(), RefreshState() and Build() dereference it
// without a test.
HorseSelectionPopup::HorseSelectionPopup(HorseSelectionPopupData data, Services services)
    : _data(std::move(data)), _services(std::move(services)) {}

// Works out the whole Look from the data. Before Build() the pieces do not exist, so the
// RefreshState() at the end sets flags alone; on a popup already built it switches the button and
// the info line, and the rest of the drawing stays as it was.
void HorseSelectionPopup::Show() {
    const HorseItemData& horse = *_data.HorseItemData;
    const bool owned = horse.IsOwned;
    const bool inUse = _data.IsHorseAlreadyInUse;
    // Starting from an empty Look keeps texts of an earlier show from surviving, such as the
    // stamina text when there is no carrot data now.
    _look = {};
    // Without carrot data the stamina counts as 0 for the colours, and its text stays empty.
    const auto carrot = _data.GetConditionData(HorseConditionType::Carrot);
    const float stamina = carrot ? static_cast<float>(carrot->Value) : 0.0f;
    const HorseStatusType form = HorseCalculator::CalculateHorseStatus(stamina);
    _look.staminaTextColor = app::ColorProvider::GetHorseConditionBarStatusColorHex(form);
    _look.staminaBorderColor = app::ColorProvider::GetHorseStatusBackTextHex(form);
    if (carrot)
        _look.staminaText = fmt::format("{0}/{1}", carrot->Value, carrot->ValueLimit.Max);
    const int trophies =
        _services.horsePurchaseTrophyCount ? _services.horsePurchaseTrophyCount(horse.Id) : 0;
    // Trophies hold the horse back only while a count is set and purchase is not yet allowed. With
    // a count of 500 and AllowPurchase false it is locked; once AllowPurchase is true, or with a
    // count of 0, an unowned horse points to the daily deals instead.
    const bool trophyLocked = trophies > 0 && !horse.AllowPurchase;
    _look.reachToUnlockText = fmt::format(kReachToUnlock, trophies);
    // At most one of these three reasons is true: the first needs an owned horse, the other two an
    // unowned one, and trophyLocked decides between those.
    _look.alreadyInUse = owned && inUse;
    _look.checkDailyDeals = !owned && !trophyLocked && !inUse;
    _look.reachToUnlockTrophy = !owned && trophyLocked && !inUse;
    _look.skeleton = owned;
    _look.staticPicture = !owned;
    _look.staminaContainer = owned;
    _look.lock = !horse.AllowPurchase;
    RefreshState();
}

// The button and the info line are exact opposites, so one of them shows at a time. The null tests
// let this run before Build() has made them.
void HorseSelectionPopup::RefreshState() {
    _look.usable = _data.HorseItemData->IsOwned && !_data.IsHorseAlreadyInUse;
    _look.useNowButton = _look.usable;
    _look.horseInfo = !_look.usable;
    if (_useNow)
        _useNow->SetActive(_look.useNowButton);
    if (_info)
        _info->SetActive(_look.horseInfo);
}

// Works in both directions: for a popup on horse A, the id of A takes the button away, and the id
// of B brings it back if A is owned.
void HorseSelectionPopup::OnActiveHorseUpdated(const std::string& activeHorseId) {
    _data.SetIsHorseAlreadyInUse(activeHorseId == _data.HorseItemData->Id);
    RefreshState();
}

void HorseSelectionPopup::OnBtnStaminaClicked() {
    if (_services.buttonFeedback)
        _services.buttonFeedback("");
    // The point exists only when Build() drew the stamina row, that is for an owned horse. Its
    // world position is read at the click, so it fits the scale and place the popup has then.
    if (_services.showStaminaToolTip && _staminaToolTipPoint)
        _services.showStaminaToolTip(_staminaToolTipPoint->position(), _staminaToolTipPoint->pivot());
}

// Does not test whether the horse is usable; the inactive button is what prevents the click, so
// another caller should look at Look::usable first. Hiding comes last, and nothing of this object
// is touched after it.
void HorseSelectionPopup::OnBtnUseNowClicked() {
    if (_services.buttonFeedback)
        _services.buttonFeedback(UseNowSound);
    if (_services.activateHorse)
        _services.activateHorse(_data.HorseItemData->Id);
    if (_services.hide)
        _services.hide();
}

void HorseSelectionPopup::OnBtnHideClicked() {
    if (_services.buttonFeedback)
        _services.buttonFeedback(HideSound);
    if (_services.hide)
        _services.hide();
}

// Adds a new panel under the parent without clearing what is there, so the caller removes an
// earlier drawing first. The click listeners capture this object, which therefore has to live as
// long as its buttons can be clicked.
void HorseSelectionPopup::Build(engine::Transform* parent, const presentation::KitFactory& kit) {
    using presentation::KitFactory;
    using presentation::KitPanel;
    const HorseItemData& horse = *_data.HorseItemData;
    const auto& config = horse.ConfigData;
    // The skin name goes into the sprite names and the idle rig; the ribbon shows the horse's own
    // name instead.
    const std::string skin = config ? config->DefaultName : horse.Name;

    engine::RectTransform* panel = KitFactory::Node(PopupName, parent, {0, 0}, kPanelSize);
    kit.Panel(panel, KitPanel::Popup);
    kit.RibbonTitle(panel, "Title", {0, kPanelSize.y * 0.5f - 10}, 720, horse.Name);

    // The horse on the background of its rarity; a horse not yet owned shows its picture behind a lock.
    engine::RectTransform* frame = KitFactory::Node("ImgHorseInfoFrame", panel, kPictureAt, kPictureSize);
    // A default horse and one without config both take the "Default" background; the others take
    // the one named after their rarity.
    const std::string rarity =
        config ? (config->IsDefault ? std::string("Default")
                                    : std::string(framework::EnumCodec::NameOrNumber(config->Rarity)))
               : std::string("Default");
    // If the background has no sprite, the kit's inset panel fills the frame instead.
    if (!kit.Icon(frame, "Image_Framed_Background_" + rarity)->sprite())
        kit.Panel(frame, KitPanel::Inset);
    engine::RectTransform* picture = KitFactory::Node("ImgCurrentHorse", frame, kHorseAt, kHorseSize);
    engine::Image* horseImage = kit.Icon(picture, "Image_Horse_" + skin + "_Large");
    _idleRig = nullptr;
    if (_look.skeleton) {
        // The horse stands on its feet: it rears up round them.
        picture->SetPivot({0.5f, 0.1f});
        // The pivot at 0.1 lies 0.4 of the height below the middle, so the position drops by the
        // same amount to keep the picture in place: -10 - 400 * 0.4 = -170.
        picture->SetAnchoredPosition({kHorseAt.x, kHorseAt.y - kHorseSize.y * 0.4f});
        _idleRig = HorsePageTemplates::IdleRig(frame, picture);
        _idleRig->Play(skin, "Image_Horse_" + skin + "_Large");
    }
    if (_look.staticPicture) {
        engine::RectTransform* shadow =
            KitFactory::Node("ImgCurrentHorseShadow", frame, {kHorseAt.x + 14, kHorseAt.y - 14}, kHorseSize);
        // The shadow is made after the picture, so it takes over the picture's place among the
        // siblings to be drawn behind it.
        shadow->SetSiblingIndex(picture->GetSiblingIndex());
        engine::Image* s = kit.Icon(shadow, "Image_Horse_" + skin + "_Large");
        s->SetColor(engine::Color::FromBytes(10, 6, 30, 120));
        horseImage->SetColor(engine::Color::FromBytes(255, 255, 255, 235));
    }
    if (_look.lock)
        kit.Icon(KitFactory::Node("ImgLock", frame, kLockAt, {120, 120}), "Image_Badge_Lock");

    // The rating on its small plate, in the ring of the rarity, with the class shield; then the
    // statistics.
    _rating = HorsePageTemplates::BuildRatingBadge(frame, kRatingAt, kRatingSize);
    if (config)
        _rating->SetData({true, config->HorseOverallRating, config->Rarity, config->HorseClass});
    // The data goes in before the badge is shown. The matching Hide() comes from the window's
    // OnHide().
    _rating->Show();
    // Draws at most three rows, and fewer when the config lists fewer statistics; a horse without
    // config gets none.
    const std::size_t statCount = config ? config->HorseStatisticsDataList.size() : 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= statCount)
            continue;
        const auto& stat = config->HorseStatisticsDataList[i];
        const float y = kStatsTop - kStatsPitch * static_cast<float>(i);
        const int type = static_cast<int>(stat.StatType);
        // A type outside 0 to 2 falls back to the first name, which keeps the index inside the
        // array.
        KitFactory::Body(KitFactory::Node("StatName", panel, {-250, y}, {300, 60}),
                         kStatNames[type >= 0 && type < 3 ? type : 0], 32,
                         engine::Color::FromBytes(70, 50, 40));
        // The bar takes a fraction, so a value of 72 fills it to 0.72 while the label beside it
        // prints 72.
        kit.Bar(panel, "HorseStatInfoComponent", {130, y}, {420, 52}, "Blue")
            ->SetValue(static_cast<float>(stat.Value) / 100.0f);
        KitFactory::Title(KitFactory::Node("StatValue", panel, {390, y}, {100, 60}),
                          std::to_string(stat.Value), presentation::KitLettering{40});
    }

    // Cleared first, because an unowned horse skips the block below and these must not point to
    // pieces of an earlier build.
    _stamina = nullptr;
    _staminaToolTipPoint = nullptr;
    if (_look.staminaContainer) {
        engine::RectTransform* staminaRow =
            KitFactory::Node("GoHorseStaminaContainer", panel, kStaminaAt, kStaminaSize);
        kit.Panel(staminaRow, KitPanel::Inset);
        kit.Icon(KitFactory::Node("IconCarrot", staminaRow, {-220, 0}, {80, 80}),
                 "Image_HorseConditionIcon_Carrot");
        presentation::KitLettering look{48};
        look.face = look.faceBottom = FromHex(_look.staminaTextColor);
        look.outline = FromHex(_look.staminaBorderColor);
        KitFactory::Title(KitFactory::Node("TextHorseStaminaValue", staminaRow, {40, 0}, {360, 80}),
                          _look.staminaText, look);
        // The question mark beside the row explains the stamina; its tip opens upwards from above it.
        _stamina = kit.Button(panel, "BtnStamina", kStaminaButtonAt, {kStaminaButtonSize, kStaminaButtonSize},
                              presentation::KitButtonRole::Neutral, "?");
        _stamina->onClick().AddListener([this] { OnBtnStaminaClicked(); });
        // Sits at y -275, 10 above the button's top edge at -285; the pivot at its bottom middle
        // makes the tip grow upwards from there.
        _staminaToolTipPoint = KitFactory::Node("StaminaToolTipInfoPoint", panel,
                                                {kStaminaButtonAt.x, kStaminaButtonAt.y + 70}, {10, 10});
        _staminaToolTipPoint->SetPivot({0.5f, 0});
    }

    _hideButton = kit.Button(panel, "BtnHide", {-220, kBottomAt.y}, {340, 140},
                             presentation::KitButtonRole::Leave, "CLOSE");
    _hideButton->onClick().AddListener([this] { OnBtnHideClicked(); });
    _useNowButton = kit.Button(panel, "BtnUseNow", {200, kBottomAt.y}, {380, 140},
                               presentation::KitButtonRole::Go, "USE NOW");
    _useNowButton->onClick().AddListener([this] { OnBtnUseNowClicked(); });
    _useNow = &_useNowButton->gameObject();
    // Shares its place with the USE NOW button, so the two must not be active together.
    engine::RectTransform* info = KitFactory::Node("GoHorseInfo", panel, {200, kBottomAt.y}, {420, 150});
    _info = &info->gameObject();
    // Empty when no reason applies, as for a horse that can be used at once.
    const std::string infoText = _look.alreadyInUse          ? kAlreadyInUse
                                 : _look.reachToUnlockTrophy ? _look.reachToUnlockText
                                 : _look.checkDailyDeals     ? kCheckDailyDeals
                                                             : "";
    if (_look.alreadyInUse) {
        KitFactory::Title(KitFactory::Stretch("TxtAlreadyInUse", info), infoText,
                          presentation::KitLettering{56});
    } else {
        engine::Text* text = KitFactory::Body(
            KitFactory::Stretch(_look.reachToUnlockTrophy ? "TxtReachToUnlockTrophy" : "TxtCheckDailyDeals",
                                info),
            infoText, 40, engine::Color::FromBytes(70, 50, 40));
        // The inline sprite of the reach text is the trophy.
        if (auto trophy = kit.Sprite(presentation::KitSprites::IconTrophy))
            text->spriteAsset = {trophy};
    }
    // Both pieces at the bottom have just been made; this leaves the one that fits the Look.
    RefreshState();
}
