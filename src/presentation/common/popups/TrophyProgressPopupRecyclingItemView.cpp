/*
 * Builds one row of the trophy road and fills it from a level's model. Build makes the fixed
 * parts, laid out around the row's centre: the trophy badge on the left, the label and bar in the
 * middle, the reward on the right. SetData must come before Init, whose four steps all read that
 * model and return early when the data they need is missing. The static reward functions turn a
 * reward into its label, its amount and whether that amount shows. Row objects are reused, so what
 * one level switched on has to be switched off again for the next.
 */
#include "presentation/common/popups/TrophyProgressPopupRecyclingItemView.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "data/config/economy/TrophyConfigData.h"
#include "data/config/reward/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ZExtensions.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"
#include "presentation/common/KitBar.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "services/ServiceContainer.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;
using Row = TrophyProgressPopupRecyclingItemView;

// The claimed amount, in the grey of the claimed reward's padlock.
constexpr const char* kClaimedValueColour = "#908882";
const Color kShade = Color::FromBytes(12, 8, 36, 120);
constexpr Vec2 kBadgeSize{200, 200};
// Measured from the row's centre, so half the width leads to an edge. The badge's middle lies 130
// in from the left, and with its width of 200 a gap of 30 remains.
constexpr float kBadgeX = -Row::Width / 2 + 130;
constexpr Vec2 kBarSize{360, 54};
constexpr float kMiddleX = -40;
constexpr float kRewardX = Row::Width / 2 - 150;
constexpr Vec2 kRewardSize{170, 170};
constexpr Vec2 kRewardFaceSize{164, 164};

std::string Upper(std::string text) {
    // The unsigned char matters: toupper is undefined for most negative values, and a plain char
    // can be negative for bytes above 127. The change is made byte by byte, so a character of
    // several bytes is not handled as one.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Looks the value up in the enum's table and gives the name of the first match; a value the table
// lacks gives an empty string.
template <class E>
std::string NameOf(E value) {
    for (const auto& e : framework::ZEnumTable<E>::entries)
        if (e.value == value)
            return std::string(e.name);
    return {};
}

std::shared_ptr<const HorseItemData> Horse(const std::string& horseId) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    HorseManager* horses = managers ? managers->Horse() : nullptr;
    if (!horses)
        return nullptr;
    for (const auto& horse : horses->HorseDataList())
        if (horse && horse->Id == horseId)
            return horse;
    return nullptr;
}

// The configured default name comes first; Name serves only when there is no config or its default
// is empty. An unknown horse gives an empty string.
std::string HorseDefaultName(const std::string& horseId) {
    const auto horse = Horse(horseId);
    if (!horse)
        return {};
    return horse->ConfigData && !horse->ConfigData->DefaultName.empty() ? horse->ConfigData->DefaultName
                                                                        : horse->Name;
}

framework::BorderedTextUIComponent* Lettering(RectTransform* parent, const char* name, Vec2 pos, Vec2 size,
                                              float textSize, Color face = Color::White()) {
    auto* text = StorePopupLook::Lettering(KitFactory::Node(name, parent, pos, size), textSize, face);
    return text;
}

// The pointer is borrowed from the level's config, so callers hold the level in a local while they
// use it. Null covers a missing level, a missing config, an empty list and a null first entry,
// which leaves callers a single check.
const RewardData* FirstReward(const TrophyLevelDataPtr& level) {
    if (!level || !level->ConfigData || level->ConfigData->RewardDataList.empty())
        return nullptr;
    return level->ConfigData->RewardDataList.front().get();
}

}  // namespace

engine::GameObject* TrophyProgressPopupRecyclingItemView::Build() {
    const auto& kit = StorePopupLook::Kit();
    engine::RectTransform* rt = engine::RectTransform::Create(TemplateName);
    // Anchored at the parent's top left with the pivot at the row's top middle, so a row's
    // position is counted down from the top of the content.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({Width, Height});
    auto* row = rt->gameObject().AddComponent<Row>();
    // Centred content inside the row's top-anchored rectangle.
    engine::RectTransform* body = KitFactory::Stretch("Body", rt, 6);
    kit.Panel(body, presentation::KitPanel::Panel);

    engine::RectTransform* badge = KitFactory::Node("TrophyBadge", body, {kBadgeX, 0}, kBadgeSize);
    kit.Panel(badge, presentation::KitPanel::Inset);
    kit.Icon(KitFactory::Node("Icon", badge, {0, 28}, {110, 110}), app::KitSprites::IconTrophy);
    row->_txtTrophyValue =
        Lettering(badge, "TxtTrophyValue", {0, -58}, {190, 70}, 52, Color::FromBytes(0xFF, 0xD2, 0x3F));

    row->_txtRewardLabel = Lettering(body, "TxtRewardLabel", {kMiddleX, 46}, {400, 80}, 50);
    engine::RectTransform* sliderContainer =
        KitFactory::Node("SliderContainer", body, {kMiddleX, -44}, kBarSize);
    row->_transformSliderProgressContainer = sliderContainer;
    row->_sliderProgress = kit.Bar(sliderContainer, "SliderProgress", {0, 0}, kBarSize, "Gold");

    engine::RectTransform* reward = KitFactory::Node("RewardContainer", body, {kRewardX, 12}, kRewardSize);
    engine::RectTransform* glow = KitFactory::Node("RewardBack", reward, {0, 0}, {200, 200});
    kit.Panel(glow, presentation::KitPanel::Counter);
    row->_face.Build(KitFactory::Node("RewardFace", reward, {0, 0}, kRewardFaceSize),
                     TrophyRewardFace::HorseLook::Small);
    engine::RectTransform* value =
        KitFactory::Node("RewardTxtValueContainer", body, {kRewardX, -84}, {220, 64});
    row->_goRewardTxtValueContainer = &value->gameObject();
    row->_txtRewardValue = StorePopupLook::Lettering(value, 48);

    // Made after the badge, bar and reward so that it covers them, and before the tick, which
    // stays undimmed.
    engine::RectTransform* shade = KitFactory::Stretch("ClaimedShadow", body, 8);
    auto* shadeImage = kit.Panel(shade, presentation::KitPanel::Counter);
    shadeImage->SetColor(kShade);
    row->_goClaimedShadowList.emplace_back(&shade->gameObject());
    // 60 to the right of the reward's middle and below it, so the tick overlaps the lower right
    // corner of the picture.
    engine::RectTransform* claimed = KitFactory::Node("ClaimedContent", body, {kRewardX + 60, -40}, {96, 96});
    kit.Icon(claimed, "Image_Badge_Check");
    row->_goClaimedContent = &claimed->gameObject();
    return &rt->gameObject();
}

// The casts rely on Type naming the reward's real class; if the two disagreed, the wrong fields
// would be read. A new reward type needs a case here and, if it has an amount, in RewardValue and
// ShowsRewardValue as well.
std::string TrophyProgressPopupRecyclingItemView::RewardLabel(const RewardData& reward) {
    switch (reward.Type) {
        case RewardType::Currency:
            return Upper(framework::ZExtensions::GetDescriptionFromEnum(
                static_cast<const CurrencyRewardData&>(reward).CurrencyData.Type));
        case RewardType::Energy:
            return Upper(framework::ZExtensions::GetDescriptionFromEnum(RewardType::Energy));
        case RewardType::HorsePurchase:
            return Upper(HorseDefaultName(static_cast<const HorsePurchaseRewardData&>(reward).HorseId));
        case RewardType::BoosterItem:
            return Upper(framework::ZExtensions::GetDescriptionFromEnum(
                static_cast<const BoosterItemRewardData&>(reward).BoosterType));
        case RewardType::DerbyMode:
            return Upper(NameOf(static_cast<const DerbyModeRewardData&>(reward).DerbyMode)) + " RACE";
        case RewardType::Feature:
            return Upper(NameOf(static_cast<const FeatureRewardData&>(reward).FeatureType));
        case RewardType::AvatarSet:
            return "AVATAR";
        default:
            return {};
    }
}

std::string TrophyProgressPopupRecyclingItemView::RewardValue(const RewardData& reward) {
    switch (reward.Type) {
        case RewardType::Currency:
            return std::to_string(static_cast<const CurrencyRewardData&>(reward).CurrencyData.Value);
        case RewardType::Energy:
            return std::to_string(static_cast<const EnergyRewardData&>(reward).EnergyAmount);
        case RewardType::BoosterItem:
            return fmt::format("x{0}", static_cast<const BoosterItemRewardData&>(reward).BoosterItemCount);
        default:
            return {};
    }
}

// Currency and energy always show their amount. A booster shows it only when the flag is false and
// the count is above one: a count of 3 then shows as x3, while a count of 1, or any count with the
// flag set, stays hidden.
bool TrophyProgressPopupRecyclingItemView::ShowsRewardValue(const RewardData& reward,
                                                            bool isFirstRewardWithTheSameType) {
    if (reward.Type == RewardType::Currency || reward.Type == RewardType::Energy)
        return true;
    if (reward.Type == RewardType::BoosterItem)
        return !isFirstRewardWithTheSameType &&
               static_cast<const BoosterItemRewardData&>(reward).BoosterItemCount > 1;
    return false;
}

void TrophyProgressPopupRecyclingItemView::Init() {
    InitSlider();
    InitImages();
    InitTexts();
    InitContainers();
}

void TrophyProgressPopupRecyclingItemView::InitSlider() {
    const auto level = _model ? _model->TrophyLevelData() : nullptr;
    if (!level || !level->ConfigData || !_sliderProgress)
        return;
    // The bar compares TrophyCount with RequiredTrophyCount, for instance 30 out of 50. The badge
    // in InitTexts shows a separate field, RequiredTotalTrophyCount, and the two requirements must
    // not be swapped.
    _sliderProgress->SetProgress(level->TrophyCount, level->ConfigData->RequiredTrophyCount);
}

void TrophyProgressPopupRecyclingItemView::InitImages() {
    const auto level = _model ? _model->TrophyLevelData() : nullptr;
    const RewardData* reward = FirstReward(level);
    if (!reward)
        return;
    _face.ShowClaimed(level->IsClaimed);
    _face.Show(*reward, _model->IsFirstRewardWithTheSameType());
}

void TrophyProgressPopupRecyclingItemView::InitTexts() {
    const auto level = _model ? _model->TrophyLevelData() : nullptr;
    if (!level || !level->ConfigData)
        return;
    if (_txtTrophyValue)
        _txtTrophyValue->SetText(std::to_string(level->ConfigData->RequiredTotalTrophyCount));
    const RewardData* reward = FirstReward(level);
    if (!reward)
        return;
    // White is written as well as the grey, because a reused row may last have shown a claimed
    // level.
    if (_txtRewardValue)
        _txtRewardValue->SetTextColor(level->IsClaimed ? kClaimedValueColour : "#FFFFFF");
    const std::string label = RewardLabel(*reward);
    if (_txtRewardLabel && !label.empty())
        _txtRewardLabel->SetText(label);
    // Types without an amount give an empty value and leave the previous text in place.
    // ShowsRewardValue is false for those same types, so InitContainers hides the old text.
    const std::string value = RewardValue(*reward);
    if (_txtRewardValue && !value.empty())
        _txtRewardValue->SetText(value);
}

void TrophyProgressPopupRecyclingItemView::InitContainers() {
    const auto level = _model ? _model->TrophyLevelData() : nullptr;
    if (!level)
        return;
    // The tick and the shade are set in both directions, since a reused row may still carry them
    // from a claimed level.
    if (_goClaimedContent)
        _goClaimedContent->SetActive(level->IsClaimed);
    for (auto& shade : _goClaimedShadowList)
        if (shade)
            shade->SetActive(level->IsClaimed);
    const RewardData* reward = FirstReward(level);
    if (!reward)
        return;
    if (_goRewardTxtValueContainer)
        _goRewardTxtValueContainer->SetActive(
            ShowsRewardValue(*reward, _model->IsFirstRewardWithTheSameType()));
}

// Reports what the widget holds now, not what the model says, so before Init it gives the text
// left from Build or from the previous level.
std::string TrophyProgressPopupRecyclingItemView::TrophyValueText() const {
    return _txtTrophyValue ? _txtTrophyValue->Text() : std::string();
}

std::string TrophyProgressPopupRecyclingItemView::RewardLabelText() const {
    return _txtRewardLabel ? _txtRewardLabel->Text() : std::string();
}

std::string TrophyProgressPopupRecyclingItemView::RewardValueText() const {
    return _txtRewardValue ? _txtRewardValue->Text() : std::string();
}

// Reads the tick's own active flag, so the answer does not change when a parent such as the popup
// is hidden.
bool TrophyProgressPopupRecyclingItemView::IsClaimedShown() const {
    return _goClaimedContent && _goClaimedContent->activeSelf();
}

bool TrophyProgressPopupRecyclingItemView::IsRewardValueShown() const {
    return _goRewardTxtValueContainer && _goRewardTxtValueContainer->activeSelf();
}

// The lock belongs to the reward face, which InitImages updates with the claimed state and the
// reward.
bool TrophyProgressPopupRecyclingItemView::IsRewardLockShown() const {
    return _face.IsLockShown();
}

float TrophyProgressPopupRecyclingItemView::SliderValue() const {
    return _sliderProgress ? _sliderProgress->value() : 0;
}

// Comes from the face too, so it describes the current level only once InitImages has run for it.
engine::Color TrophyProgressPopupRecyclingItemView::RewardTint() const {
    return _face.BasicRewardTint();
}
