/*
 * Holds what the store popups share: building their parts, filling them with an item, and the
 * feedback and hiding behind their buttons. A popup calls Root and Card, then BuildContent, and
 * keeps the handles it returns; at each showing FillContent writes the item into those handles and
 * switches between the horse's layout and the default one. The lookups of sprites, horses and gold
 * go through the service and manager containers and give null or zero when these are not up. The
 * one state kept here is the kit, made at its first use.
 */
#include "presentation/common/popups/StorePopupLook.h"

#include <algorithm>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/IZPopup.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/store/StoreHelper.h"
#include "managers/tutorial/TutorialHelper.h"
#include "presentation/common/KitBar.h"
#include "presentation/common/KitFactory.h"
#include "services/ServiceContainer.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/audio/AudioClipNames.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"

namespace {

using engine::Color;
using engine::RectTransform;
using presentation::KitFactory;

constexpr float kRibbonWidth = 760;
// The horse's statistics under its name, one row each, clear of the buy button below.
constexpr float kStatsTop = -228;
// As tall as a row, so the rows touch without overlapping. Three rows are centred at -228, -278
// and -328 and end at -353, which clears a button whose top is at -387, as in the success popup.
constexpr float kStatsPitch = 50;
constexpr engine::Vec2 kStatBarSize{380, 38};
// Indexed by the number of the statistic's type, so the order must follow that enum.
constexpr const char* kStatNames[] = {"SPEED", "ACCELERATION", "DURABILITY"};
const Color kStatName = Color::FromBytes(70, 50, 40);
const Color kTextBorder = Color::FromBytes(34, 18, 70);

void UseGlyph(framework::BorderedTextUIComponent* text, const char* sprite) {
    if (!text)
        return;
    // A sprite that cannot be found leaves the text with the glyph it had.
    auto glyph = StorePopupLook::Kit().Sprite(sprite);
    if (!glyph)
        return;
    // The lettering is two texts, border and face, and both need the glyph to show the same thing.
    // The assignment replaces the earlier glyph, so a text carries the coin or the trophy, not
    // both.
    for (engine::Text* part : {text->TextBorder(), text->TextFace()})
        if (part)
            part->spriteAsset = {glyph};
}

}  // namespace

const presentation::KitFactory& StorePopupLook::Kit() {
    // Built at the first call rather than at program start, then shared by every caller.
    static const KitFactory kit = KitFactory::FromResources();
    return kit;
}

RectTransform* StorePopupLook::Root(engine::Transform* parent, const char* name) {
    RectTransform* root = KitFactory::Stretch(name, parent);
    // Off from the start, so the parts added afterwards stay unseen until the popup is shown.
    root->gameObject().SetActive(false);
    return root;
}

RectTransform* StorePopupLook::Card(RectTransform* root, float height, const std::string& title) {
    RectTransform* card = KitFactory::Node("Card", root, {0, -40}, {CardWidth, height});
    Kit().Panel(card, presentation::KitPanel::Popup);
    // The ribbon sits 20 below the card's top edge: for a height of 1180 its centre is at 570.
    Kit().RibbonTitle(card, "Ribbon", {0, height / 2 - 20}, kRibbonWidth, title);
    return card;
}

framework::BorderedTextUIComponent* StorePopupLook::Lettering(RectTransform* rt, float size, Color face) {
    presentation::KitLettering look;
    look.size = size;
    look.face = face;
    // The same colour at top and bottom gives a flat face with no gradient.
    look.faceBottom = face;
    look.outline = kTextBorder;
    // Outline and shadow grow with the lettering but never drop below 3 pixels: size 56 gives
    // about 4.7, size 36 exactly 3.
    look.outlineWidth = std::max(3.0f, size / 12);
    look.shadowOffset = {0, -std::max(3.0f, size / 12)};
    return KitFactory::Title(rt, "", look);
}

engine::Image* StorePopupLook::Picture(RectTransform* rt) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // An image with no sprite would paint a plain block, so it stays disabled until SetPicture
    // brings one.
    image->SetEnabled(false);
    return image;
}

void StorePopupLook::SetPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image)
        return;
    image->SetSprite(sprite);
    // A null sprite hides the image, so a picture that fails to load does not leave the last
    // item's on screen.
    image->SetEnabled(sprite != nullptr);
}

std::shared_ptr<engine::Sprite> StorePopupLook::RewardSprite(const StoreRewardSprite& sprite) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // Callers pass the result on to SetPicture, which takes null as nothing to draw.
    if (!services || !services->Resource())
        return nullptr;
    // A horse's own picture sits with the other shared pictures.
    const std::string group =
        sprite.MainKey.empty() ? std::string(StoreHelper::REMOTE_COMMON) : sprite.MainKey;
    return engine::AssetSprites::Get(
        app::ResourceServiceExtensions::GetSprite(*services->Resource(), sprite.Name, group));
}

presentation::KitButton* StorePopupLook::CloseButton(RectTransform* card) {
    const engine::Vec2 size = card->sizeDelta();
    // With a side of 120 the button sticks out of the card's corner by 10 pixels to the right and
    // 50 above. The card needs its final size before this call, as the position is not worked out
    // again.
    return Kit().Button(card, "Btn_Close", {size.x / 2 - 50, size.y / 2 - 10}, {120, 120},
                        presentation::KitButtonRole::Leave, "X");
}

framework::BorderedTextUIComponent* StorePopupLook::GoldBalance(RectTransform* root,
                                                                engine::GameObject** pill) {
    framework::BorderedTextUIComponent* value =
        Kit().Counter(root, "GoCurrency", {0, 760}, 320, app::KitSprites::IconCoin, "0");
    // Counter returns just the number's text, so the pill is looked up by the name given above;
    // the names must match or the caller gets null and cannot hide it.
    if (pill)
        *pill = root->Find("GoCurrency") ? &root->Find("GoCurrency")->gameObject() : nullptr;
    return value;
}

void StorePopupLook::UseCoinGlyph(framework::BorderedTextUIComponent* text) {
    UseGlyph(text, app::KitSprites::IconCoin);
}

void StorePopupLook::UseTrophyGlyph(framework::BorderedTextUIComponent* text) {
    UseGlyph(text, app::KitSprites::IconTrophy);
}

StorePopupContent StorePopupLook::BuildContent(RectTransform* card) {
    StorePopupContent content;
    // The rarity's frame behind whichever container shows.
    content.BackgroundFrame = Picture(KitFactory::Node("ImgBackgroundFrame", card, {0, 130}, {760, 440}));
    // This container and the horse's share the same centre, so they would overlap if both were on;
    // FillContent shows one and hides the other.
    RectTransform* defaults = KitFactory::Node("GoDefaultPurchaseContainer", card, {0, 130}, {700, 420});
    content.DefaultContainer = &defaults->gameObject();
    content.Content = Picture(KitFactory::Node("ImgPurchaseInfoContent", defaults, {0, 0}, {360, 360}));
    RectTransform* horse = KitFactory::Node("GoHorsePurchaseContainer", card, {0, 130}, {760, 440});
    content.HorseContainer = &horse->gameObject();
    content.HorseBanner = Picture(KitFactory::Stretch("ImgHorsePurchaseInfoBanner", horse));
    content.Horse = Picture(KitFactory::Node("ImgHorsePurchaseInfo", horse, {0, 10}, {560, 400}));
    // A child of the horse's container, so it is hidden along with it.
    content.Rating = Kit().Counter(horse, "HorseRatingInfo", {-250, 190}, 200, app::KitSprites::IconStar, "");
    content.Info = Lettering(KitFactory::Node("TxtPurchaseInfo", card, {0, -150}, {780, 110}), 56);
    // The rows hang on the card and not on the horse's container, so hiding that container does
    // not hide them and FillContent has to switch them itself.
    for (int i = 0; i < StorePopupContent::StatRowCount; ++i) {
        StorePopupStatRow& row = content.Stats[static_cast<std::size_t>(i)];
        RectTransform* rt = KitFactory::Node("HorseStatInfoComponent", card,
                                             {0, kStatsTop - kStatsPitch * static_cast<float>(i)}, {760, 50});
        row.Root = &rt->gameObject();
        row.Name =
            KitFactory::Body(KitFactory::Node("StatName", rt, {-250, 0}, {260, 50}), "", 30, kStatName);
        row.Bar = Kit().Bar(rt, "StatBar", {60, 0}, kStatBarSize, "Blue");
        row.Value = Lettering(KitFactory::Node("StatValue", rt, {310, 0}, {100, 50}), 36);
        // Rows stay off until a horse with statistics fills them.
        rt->gameObject().SetActive(false);
    }
    return content;
}

void StorePopupLook::FillContent(const StorePopupContent& content, const StoreItemConfigData& item) {
    const auto* product = dynamic_cast<const StoreProductConfigData*>(&item);
    const auto* deal = dynamic_cast<const StoreDailyDealConfigData*>(&item);
    // Products and daily deals both carry a reward, but in classes of their own, hence the two
    // casts. Any other item, or one with no reward, leaves the content untouched.
    const RewardData* reward = product ? product->RewardData.get() : deal ? deal->RewardData.get() : nullptr;
    if (!reward)
        return;
    // A reward with no text writes an empty string, which clears the line of the item shown
    // before.
    if (content.Info)
        content.Info->SetText(StoreHelper::GetStoreItemPurchaseInfoText(*reward).value_or(""));
    const auto* horseReward = dynamic_cast<const HorseRewardData*>(reward);
    const bool isHorse = reward->Type == RewardType::Horse && horseReward;
    if (content.DefaultContainer)
        content.DefaultContainer->SetActive(!isHorse);
    if (content.HorseContainer)
        content.HorseContainer->SetActive(isHorse);
    // Stands for rewards that are not horses and for a horse whose asset is not found, so the
    // frame at the end has a rarity either way.
    Rarity rarity = Rarity::Common;
    if (isHorse) {
        // The asset gives rarity and pictures, the horse item further down gives rating and
        // statistics. Each is looked up and checked alone, so one can be missing while the other
        // is still shown.
        if (auto asset = HorseAsset(horseReward->HorseId)) {
            rarity = asset->Rarity;
            SetPicture(
                content.HorseBanner,
                engine::AssetSprites::Get(app::SpriteResourceProvider::GetHorsePurchaseBannerFrame(rarity)));
            if (auto sprite = StoreHelper::GetStoreItemRewardSprite(*reward))
                SetPicture(content.Horse, RewardSprite(*sprite));
        }
        if (auto horse = HorseItem(horseReward->HorseId); horse && horse->ConfigData) {
            if (content.Rating)
                content.Rating->SetText(std::to_string(horse->ConfigData->HorseOverallRating));
            // A row per statistic the horse has; the rows past them stay hidden.
            const auto& stats = horse->ConfigData->HorseStatisticsDataList;
            // Runs over the rows, not the statistics: with two statistics the third row is
            // switched off, and statistics beyond the last row are not shown.
            for (std::size_t i = 0; i < content.Stats.size(); ++i) {
                const StorePopupStatRow& row = content.Stats[i];
                if (!row.Root)
                    continue;
                row.Root->SetActive(i < stats.size());
                if (i >= stats.size())
                    continue;
                const int type = static_cast<int>(stats[i].StatType);
                // A type outside 0 to 2 takes the first name, which keeps the index inside the
                // array.
                if (row.Name)
                    row.Name->SetText(kStatNames[type >= 0 && type < 3 ? type : 0]);
                // The bar takes a share of its full length: a value of 75 fills it to 0.75.
                if (row.Bar)
                    row.Bar->SetValue(static_cast<float>(stats[i].Value) / 100.0f);
                if (row.Value)
                    row.Value->SetText(std::to_string(stats[i].Value));
            }
        }
    } else {
        // Needed when a popup that last showed a horse now shows something else; its rows would
        // otherwise stay under the new picture.
        for (const StorePopupStatRow& row : content.Stats)
            if (row.Root)
                row.Root->SetActive(false);
        if (auto sprite = StoreHelper::GetStoreItemRewardSprite(*reward))
            SetPicture(content.Content, RewardSprite(*sprite));
    }
    // Set after both branches because it needs the rarity found above, and it applies to horses
    // and other rewards alike.
    SetPicture(content.BackgroundFrame,
               engine::AssetSprites::Get(
                   app::SpriteResourceProvider::GetHorsePurchaseBackgroundFrame(rarity, !isHorse)));
}

std::shared_ptr<const HorseScriptableConfigData> StorePopupLook::HorseAsset(const std::string& horseId) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    HorseManager* horses = managers ? managers->Horse() : nullptr;
    if (!horses)
        return nullptr;
    // A plain search in list order; empty entries are skipped and the first match wins.
    for (const auto& asset : horses->HorseScriptableConfigDataList())
        if (asset && asset->Id == horseId)
            return asset;
    return nullptr;
}

// The counterpart of HorseAsset for the player's horse data, whose ConfigData carries the rating
// and the statistics.
std::shared_ptr<HorseItemData> StorePopupLook::HorseItem(const std::string& horseId) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    HorseManager* horses = managers ? managers->Horse() : nullptr;
    if (!horses)
        return nullptr;
    for (const auto& horse : horses->HorseDataList())
        if (horse && horse->Id == horseId)
            return horse;
    return nullptr;
}

int StorePopupLook::GoldBalanceValue() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    CurrencyManager* currency = managers ? managers->Currency() : nullptr;
    auto gold = currency ? currency->Gold() : nullptr;
    // No gold entry counts as a balance of 0. The value is read at the moment of the call, so a
    // popup shows what the player had when it was filled.
    return gold ? gold->Value : 0;
}

bool StorePopupLook::IsStoreTutorialRunning() {
    // Being in a tutorial is not enough: one of the two store parts must be active. The success
    // popup hides its close button and gold pill on this answer.
    return TutorialHelper::IsTutorialActive() &&
           (TutorialHelper::IsPartActive(TutorialPartId::StoreFreeReward) ||
            TutorialHelper::IsPartActive(TutorialPartId::StoreHorsePurchase));
}

void StorePopupLook::PlayButtonFeedback(const std::string& sound) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services)
        return;
    // Haptic and sound are checked apart, so either still plays without the other.
    if (app::HapticService* haptic = services->Haptic())
        haptic->PlayHaptic(app::HapticPreset::SoftImpact);
    // An empty name stands for the common button sound.
    if (app::AudioService* audio = services->Audio())
        audio->PlayAudioClip(sound.empty() ? std::string(app::SfxAudioClipName::CommonButton) : sound, false);
}

void StorePopupLook::HidePopup(framework::IZPopup& popup) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    PopupManager* popups = managers ? managers->Popup() : nullptr;
    // The manager goes first, so that its own record of open popups is the one that changes. If it
    // is missing, does not have this popup open or fails to hide it, the popup is hidden directly;
    // the start-up popups and others shown without the manager can be closed that way too.
    if (popups && popups->IsPopupOpen(popup.Name()) && popups->Hide(popup.Name()))
        return;
    popup.Hide();
}
