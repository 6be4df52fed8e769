#include "presentation/common/popups/HorseSelectionPopup.h"

#include <fmt/format.h>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/horse/HorseCalculator.h"
#include "data/config/horse/HorseConditionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "services/assets/ColorProvider.h"

namespace {

using engine::Vec2;

// The popup on the 1080 x 1920 canvas.
constexpr Vec2 kPanelSize{920, 1300};
constexpr Vec2 kPictureAt{0, 250};
constexpr Vec2 kPictureSize{780, 520};
constexpr Vec2 kRatingAt{0, -60};
// The lock sits on the card's top right corner.
constexpr Vec2 kLockAt{170, 215};
constexpr float kStatsTop = -150;
constexpr float kStatsPitch = 88;
constexpr Vec2 kStaminaAt{0, -420};
constexpr Vec2 kBottomAt{0, -535};
constexpr const char* kReachToUnlock = "Reach to Unlock\n{0} <sprite=0>";
constexpr const char* kAlreadyInUse = "IN USE";
constexpr const char* kCheckDailyDeals = "Find this horse in the Daily Deals";
constexpr const char* kStatNames[] = {"SPEED", "ACCELERATION", "DURABILITY"};

engine::Color FromHex(const std::string& hex) {
    engine::Color c = engine::Color::White();
    engine::Color::TryParseHex(hex, c);
    return c;
}

}  // namespace

HorseSelectionPopup::HorseSelectionPopup(HorseSelectionPopupData data, Services services)
    : _data(std::move(data)), _services(std::move(services)) {}

void HorseSelectionPopup::Show() {
    const HorseItemData& horse = *_data.HorseItemData;
    const bool owned = horse.IsOwned;
    const bool inUse = _data.IsHorseAlreadyInUse;
    _look = {};
    const auto carrot = _data.GetConditionData(HorseConditionType::Carrot);
    const float stamina = carrot ? static_cast<float>(carrot->Value) : 0.0f;
    const HorseStatusType form = HorseCalculator::CalculateHorseStatus(stamina);
    _look.staminaTextColor = app::ColorProvider::GetHorseConditionBarStatusColorHex(form);
    _look.staminaBorderColor = app::ColorProvider::GetHorseStatusBackTextHex(form);
    if (carrot)
        _look.staminaText = fmt::format("{0}/{1}", carrot->Value, carrot->ValueLimit.Max);
    const int trophies =
        _services.horsePurchaseTrophyCount ? _services.horsePurchaseTrophyCount(horse.Id) : 0;
    const bool trophyLocked = trophies > 0 && !horse.AllowPurchase;
    _look.reachToUnlockText = fmt::format(kReachToUnlock, trophies);
    _look.alreadyInUse = owned && inUse;
    _look.checkDailyDeals = !owned && !trophyLocked && !inUse;
    _look.reachToUnlockTrophy = !owned && trophyLocked && !inUse;
    _look.skeleton = owned;
    _look.staticPicture = !owned;
    _look.staminaContainer = owned;
    _look.lock = !horse.AllowPurchase;
    RefreshState();
}

void HorseSelectionPopup::RefreshState() {
    _look.usable = _data.HorseItemData->IsOwned && !_data.IsHorseAlreadyInUse;
    _look.useNowButton = _look.usable;
    _look.horseInfo = !_look.usable;
    if (_useNow)
        _useNow->SetActive(_look.useNowButton);
    if (_info)
        _info->SetActive(_look.horseInfo);
}

void HorseSelectionPopup::OnActiveHorseUpdated(const std::string& activeHorseId) {
    _data.SetIsHorseAlreadyInUse(activeHorseId == _data.HorseItemData->Id);
    RefreshState();
}

void HorseSelectionPopup::OnBtnUseNowClicked() {
    if (_services.activateHorse)
        _services.activateHorse(_data.HorseItemData->Id);
    if (_services.hide)
        _services.hide();
}

void HorseSelectionPopup::OnBtnHideClicked() {
    if (_services.hide)
        _services.hide();
}

void HorseSelectionPopup::Build(engine::Transform* parent, const presentation::KitFactory& kit) {
    using presentation::KitFactory;
    using presentation::KitPanel;
    const HorseItemData& horse = *_data.HorseItemData;
    const auto& config = horse.ConfigData;
    const std::string skin = config ? config->DefaultName : horse.Name;

    engine::RectTransform* panel = KitFactory::Node(PopupName, parent, {0, 0}, kPanelSize);
    kit.Panel(panel, KitPanel::Popup);
    kit.RibbonTitle(panel, "Title", {0, kPanelSize.y * 0.5f - 10}, 720, horse.Name);

    // The horse on the background of its rarity; a horse not yet owned shows its picture behind a lock.
    engine::RectTransform* frame = KitFactory::Node("ImgHorseInfoFrame", panel, kPictureAt, kPictureSize);
    const std::string rarity =
        config ? (config->IsDefault ? std::string("Default")
                                    : std::string(framework::EnumCodec::NameOrNumber(config->Rarity)))
               : std::string("Default");
    if (!kit.Icon(frame, "Image_Framed_Background_" + rarity)->sprite())
        kit.Panel(frame, KitPanel::Inset);
    engine::RectTransform* picture = KitFactory::Node(
        _look.skeleton ? "SkeletonAnimationRacer" : "ImgCurrentHorse", frame, {0, -10}, {400, 400});
    engine::Image* horseImage = kit.Icon(picture, "Image_Horse_" + skin + "_Large");
    if (_look.staticPicture) {
        engine::RectTransform* shadow =
            KitFactory::Node("ImgCurrentHorseShadow", frame, {14, -24}, {400, 400});
        shadow->SetSiblingIndex(picture->GetSiblingIndex());
        engine::Image* s = kit.Icon(shadow, "Image_Horse_" + skin + "_Large");
        s->SetColor(engine::Color::FromBytes(10, 6, 30, 120));
        horseImage->SetColor(engine::Color::FromBytes(255, 255, 255, 235));
    }
    if (_look.lock)
        kit.Icon(KitFactory::Node("ImgLock", frame, kLockAt, {120, 120}), "Image_Badge_Lock");

    // Rating and statistics.
    const int rating = config ? config->HorseOverallRating : 0;
    kit.Counter(panel, "HorseRatingInfoComponent", kRatingAt, 300, presentation::KitSprites::IconStar,
                std::to_string(rating));
    const std::size_t statCount = config ? config->HorseStatisticsDataList.size() : 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= statCount)
            continue;
        const auto& stat = config->HorseStatisticsDataList[i];
        const float y = kStatsTop - kStatsPitch * static_cast<float>(i);
        const int type = static_cast<int>(stat.StatType);
        KitFactory::Body(KitFactory::Node("StatName", panel, {-250, y}, {300, 60}),
                         kStatNames[type >= 0 && type < 3 ? type : 0], 32,
                         engine::Color::FromBytes(70, 50, 40));
        kit.Bar(panel, "HorseStatInfoComponent", {130, y}, {420, 52}, "Blue")
            ->SetValue(static_cast<float>(stat.Value) / 100.0f);
        KitFactory::Title(KitFactory::Node("StatValue", panel, {390, y}, {100, 60}),
                          std::to_string(stat.Value), presentation::KitLettering{40});
    }

    if (_look.staminaContainer) {
        engine::RectTransform* staminaRow =
            KitFactory::Node("GoHorseStaminaContainer", panel, kStaminaAt, {600, 90});
        kit.Panel(staminaRow, KitPanel::Inset);
        kit.Icon(KitFactory::Node("IconCarrot", staminaRow, {-220, 0}, {80, 80}),
                 "Image_HorseConditionIcon_Carrot");
        presentation::KitLettering look{48};
        look.face = look.faceBottom = FromHex(_look.staminaTextColor);
        look.outline = FromHex(_look.staminaBorderColor);
        KitFactory::Title(KitFactory::Node("TextHorseStaminaValue", staminaRow, {40, 0}, {360, 80}),
                          _look.staminaText, look);
    }

    presentation::KitButton* close = kit.Button(panel, "BtnHide", {-220, kBottomAt.y}, {340, 140},
                                                presentation::KitButtonRole::Leave, "CLOSE");
    close->onClick().AddListener([this] { OnBtnHideClicked(); });
    presentation::KitButton* useNow = kit.Button(panel, "BtnUseNow", {200, kBottomAt.y}, {380, 140},
                                                 presentation::KitButtonRole::Go, "USE NOW");
    useNow->onClick().AddListener([this] { OnBtnUseNowClicked(); });
    _useNow = &useNow->gameObject();
    engine::RectTransform* info = KitFactory::Node("GoHorseInfo", panel, {200, kBottomAt.y}, {420, 150});
    _info = &info->gameObject();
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
    RefreshState();
}
