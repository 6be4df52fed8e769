/*
 * Joins fixed name prefixes with the text of an enum, a count, a colour or a standing, and passes
 * the finished name with an asset group to Load, which fetches the sprite. Some values are first
 * folded together, such as a price into a store picture or a dawn race into a day one, so that
 * several inputs share one sprite. Nothing is stored between calls, so the lookups may run in any
 * order. Names are plain text that the compiler can't check against the assets, so a changed
 * prefix, enum name or group shows up only at run time.
 */
#include "services/assets/SpriteResourceProvider.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "data/config/Config.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/LookupNames.h"
#include "services/scenes/SceneName.h"

namespace app {

using namespace lookup;
using Sprite = SpriteResourceProvider::Sprite;

namespace {

// The sprite lookups end here, so a change to how sprites are fetched needs making only once. The
// group matters as much as the name, because the name is looked up under mainKey.
Sprite Load(const std::string& assetName, const char* mainKey) {
    return GroupAssetSource::GetSprite(assetName, mainKey);
}

// Gives the colour part of a sprite name for the first three standings. The caller supplies the
// word for third place because sprite families spell it differently: "Bronze" for the standing
// info background, "Bronz" for racer frames and progress pictures. Any other standing gives an
// empty string, and each caller picks its own fallback.
std::string StandingName(int standing, const char* bronze) {
    switch (standing) {
        case 1:
            return "Gold";
        case 2:
            return "Silver";
        case 3:
            return bronze;
    }
    return "";
}

// The store pictures by the least value that earns them, largest first.
template <std::size_t N>
std::string ByThreshold(int value, const std::pair<int, const char*> (&table)[N], const char* below) {
    // The first entry that value reaches wins, so a table must run from largest to smallest. In
    // ascending order a large value would stop at the smallest entry.
    for (const auto& [least, name] : table)
        if (value >= least)
            return name;
    // Reached when value is under the last threshold, which includes zero and negative values.
    return below;
}

// Picture 1 is missing here because it is the fallback passed by GetStoreCurrencyItemSprite. A
// value of 50000 fails 180000 and 90000, then reaches 48000 and gets picture 4; 16499 reaches none
// and gets picture 1.
constexpr std::pair<int, const char*> kCurrencyItems[] = {
    {180000, "Image_Store_CurrencyItem_6"}, {90000, "Image_Store_CurrencyItem_5"},
    {48000, "Image_Store_CurrencyItem_4"},  {33000, "Image_Store_CurrencyItem_3"},
    {16500, "Image_Store_CurrencyItem_2"},
};
// The bounds are inclusive: 100 gives picture 3, 99 gives picture 2 and 24 falls through to
// picture 1.
constexpr std::pair<int, const char*> kEnergyItems[] = {
    {500, "Image_Store_EnergyItem_4"}, {100, "Image_Store_EnergyItem_3"}, {25, "Image_Store_EnergyItem_2"}};

}  // namespace

// Drops the characters wherever they stand, not just at one end, so "Race-2 Day" becomes
// "RaceDay". Text made only of such characters gives an empty string.
std::string SpriteResourceProvider::RemoveSceneSuffix(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The character tests are undefined for negative values, which a plain char can hold for
        // non-ASCII bytes, hence the cast.
        const auto u = static_cast<unsigned char>(c);
        if (std::isdigit(u) || std::isspace(u) || c == '-')
            continue;
        out += c;
    }
    return out;
}

// Compares the full scene name, so a name already passed through RemoveSceneSuffix may no longer
// match and would then land in Init.
std::string SpriteResourceProvider::GetMainKeyByScene(const std::string& sceneName) {
    if (sceneName == SceneName::Game)
        return Game;
    if (sceneName == SceneName::Lobby)
        return Lobby;
    return Init;
}

// StandingName sees only 1 or 2 here, so its bronze argument is never used. Standings such as 0 or
// 7 also give "Bronz", unlike in GetRacerItemFrame, where they give "Default".
std::string SpriteResourceProvider::GetRacerProgressStandingColorName(int standing) {
    return standing == 1 || standing == 2 ? StandingName(standing, "") : "Bronz";
}

Sprite SpriteResourceProvider::GetLobbySprite(const std::string& assetName) {
    return Load(assetName, Lobby);
}
Sprite SpriteResourceProvider::GetBoosterSmallIcon(BoosterType type) {
    return Load("Image_Booster_" + Name(type) + "_Small", RemoteCommon);
}
Sprite SpriteResourceProvider::GetBoosterLargeIcon(BoosterType type) {
    return Load("Image_Booster_" + Name(type) + "_Large", RemoteCommon);
}
// The stripped scene name forms the sprite name, while the untouched one selects the group. The
// temporary string behind c_str() lives until Load returns, so the pointer is valid for the whole
// call.
Sprite SpriteResourceProvider::GetBackgroundImageByScene(const std::string& sceneName) {
    return Load("Image_Background_" + RemoveSceneSuffix(sceneName), GetMainKeyByScene(sceneName).c_str());
}
Sprite SpriteResourceProvider::GetBoardTileBackgroundSprite(bool isDark) {
    return Load(isDark ? "Image_BoardTile_Background_Dark" : "Image_BoardTile_Background_Light", Game);
}
Sprite SpriteResourceProvider::GetMediumDefaultBoardTileSprite(BoardTileColorType color) {
    return Load("Image_BoardTile_Default_" + Name(color) + "_Medium", Game);
}
// The small tiles come from RemoteCommon, while the medium ones belong to the Game group.
Sprite SpriteResourceProvider::GetSmallDefaultBoardTileSprite(BoardTileColorType color) {
    return Load("Image_BoardTile_Default_" + Name(color) + "_Small", RemoteCommon);
}
Sprite SpriteResourceProvider::GetPlacementBackgroundSprite(bool isSafe) {
    return Load(isSafe ? "Image_LightGreen_Framed_Green_Background" : "Image_Red_Framed_DarkRed_Background",
                Game);
}
Sprite SpriteResourceProvider::GetLiveStandingItemStandingInfoBgSprite(int standing) {
    const std::string colour = StandingName(standing, "Bronze");
    // Outside standings 1 to 3 the whole name is left empty, rather than asking for the prefix
    // with no colour after it.
    return Load(colour.empty() ? "" : "Image_LiveStandingItem_StandingInfo_Background_" + colour, Game);
}
Sprite SpriteResourceProvider::GetHorseSpriteSmall(const std::string& horseName) {
    return Load("Image_Horse_" + horseName + "_Small", RemoteCommon);
}
Sprite SpriteResourceProvider::GetHorseHeadSprite(const std::string& horseName) {
    return Load("Image_Horse_Head_" + horseName, RemoteCommon);
}
Sprite SpriteResourceProvider::GetHorseStatusSprite(HorseStatusType status) {
    return Load("Image_Horse_Status_" + Name(status), RemoteCommon);
}
// Shares the status sprite, so a change to GetHorseStatusSprite changes the icon too.
Sprite SpriteResourceProvider::GetHorseStatusIcon(HorseStatusType status) {
    return GetHorseStatusSprite(status);
}
Sprite SpriteResourceProvider::GetSmallHorseRatingSprite() {
    return Load("Image_HorseRating_Small", RemoteCommon);
}
Sprite SpriteResourceProvider::GetLargeHorseRatingSprite() {
    return Load("Image_HorseRating_Large", RemoteCommon);
}
Sprite SpriteResourceProvider::GetHorseClassBadgeSprite(HorseClass horseClass) {
    return Load("Image_Horse_Badge_" + Name(horseClass), RemoteCommon);
}
Sprite SpriteResourceProvider::GetReelSymbolSprite(SlotReelType reel) {
    return Load("Image_Reel_Item_" + Name(reel), RemoteCommon);
}
// Standing 3 asks for "Image_GameEnd_RacerItem_Frame_Bronz" and standing 4 for
// "Image_GameEnd_RacerItem_Frame_Default".
Sprite SpriteResourceProvider::GetRacerItemFrame(int standing) {
    const std::string colour = StandingName(standing, "Bronz");
    return Load("Image_GameEnd_RacerItem_Frame_" + (colour.empty() ? std::string("Default") : colour), Game);
}
Sprite SpriteResourceProvider::GetLightSprite(const std::string& lightColor) {
    return Load("Image_Light_" + lightColor, RemoteCommon);
}
// The environment is a by-value copy, so replacing it doesn't reach the caller. Sand keeps its own
// track name here, although it shares the day sky.
Sprite SpriteResourceProvider::GetRaceTrackSprite(int racerCount, EnvironmentType environment) {
    // The dawn races run on the day track.
    if (environment == EnvironmentType::Dawn)
        environment = EnvironmentType::Day;
    return Load("Image_Gameplay_Race_Track_" + std::to_string(racerCount) + "_" + Name(environment), Game);
}
Sprite SpriteResourceProvider::GetRaceEnvironmentSkySprite(EnvironmentType environment) {
    // The sand races have the day sky.
    if (environment == EnvironmentType::Sand)
        environment = EnvironmentType::Day;
    return Load("Image_Sky_" + Name(environment), Game);
}
// Folds dawn into day as the track lookup does, while the sky lookup keeps dawn separate.
Sprite SpriteResourceProvider::GetRaceMatchmakingBgSprite(EnvironmentType environment) {
    if (environment == EnvironmentType::Dawn)
        environment = EnvironmentType::Day;
    return Load("Image_Matchmaking_Bg_" + Name(environment), Game);
}
Sprite SpriteResourceProvider::GetRaceStartingBoxSprite(int racerCount) {
    return Load("Image_Gameplay_Race_StartingBox_" + std::to_string(racerCount), Game);
}
// Among the last three racers the standing colour replaces the safe or unsafe colour, and isSafe
// is ignored. Standing 2 then gives "Silver"; outside the last three, the same racer gets "Green"
// or "Red".
Sprite SpriteResourceProvider::GetPlayerRacerInfoSprite(int standing, bool isSafe, bool isLastThreeRacer) {
    const std::string look =
        isLastThreeRacer ? GetRacerProgressStandingColorName(standing) : (isSafe ? "Green" : "Red");
    return Load("Image_Game_ProgressInfo_Racer_" + look, Game);
}
// Uses the circle sprites and has no safe state: outside the last three the look is "White"
// whatever the standing.
Sprite SpriteResourceProvider::GetAIRacerInfoSprite(int standing, bool isLastThreeRacer) {
    const std::string look = isLastThreeRacer ? GetRacerProgressStandingColorName(standing) : "White";
    return Load("Image_Game_ProgressInfo_Racer_Circle_" + look, Game);
}
Sprite SpriteResourceProvider::GetCurrencyHUDItemSprite(CurrencyType currency) {
    return Load("Image_HUDItem_Currency_" + Name(currency), RemoteCommon);
}
Sprite SpriteResourceProvider::GetEnergyHUDItemSprite() {
    return Load("Image_HUDItem_Energy", RemoteCommon);
}
Sprite SpriteResourceProvider::GetTrophySmallIcon() {
    return Load("Image_Trophy_Small", RemoteCommon);
}
Sprite SpriteResourceProvider::GetTrophyLargeIcon() {
    return Load("Image_Trophy_Large", RemoteCommon);
}
Sprite SpriteResourceProvider::GetBundleItemCoinWithGlow() {
    return Load("Image_Coin_Glow", RemoteCommon);
}
Sprite SpriteResourceProvider::GetBundleItemEnergyWithGlow() {
    return Load("Image_Energy_Glow", RemoteCommon);
}
Sprite SpriteResourceProvider::GetHorseConditionIcon(HorseConditionType condition) {
    return Load("Image_HorseConditionIcon_" + Name(condition), RemoteCommon);
}
// A default frame ignores rarity, so callers may pass any rarity along with isDefault.
Sprite SpriteResourceProvider::GetHorseItemFrame(Rarity rarity, bool isDefault) {
    return Load(isDefault ? std::string("Image_Framed_Background_Default")
                          : "Image_Framed_Background_" + Name(rarity),
                Lobby);
}
Sprite SpriteResourceProvider::GetHorsePurchaseBannerFrame(Rarity rarity) {
    return Load("Image_HorsePurchase_Banner_Frame_" + Name(rarity), Lobby);
}
Sprite SpriteResourceProvider::GetHorsePurchaseBackgroundFrame(Rarity rarity, bool isDefault) {
    return Load(isDefault ? std::string("Image_HorsePurchase_Background_Frame_Default")
                          : "Image_HorsePurchase_Background_Frame_" + Name(rarity),
                Lobby);
}
Sprite SpriteResourceProvider::GetBoosterItem(BoosterType type) {
    return Load("Image_BoosterItem_" + Name(type), RemoteCommon);
}
Sprite SpriteResourceProvider::GetBoosterItemFrame(StarRank rank) {
    return Load("Image_BoosterItem_Frame_" + Name(rank), RemoteCommon);
}
Sprite SpriteResourceProvider::GetStoreCurrencyItemSprite(int value) {
    return Load(ByThreshold(value, kCurrencyItems, "Image_Store_CurrencyItem_1"), RemoteCommon);
}
Sprite SpriteResourceProvider::GetStoreEnergyItemSprite(int amount) {
    return Load(ByThreshold(amount, kEnergyItems, "Image_Store_EnergyItem_1"), Lobby);
}
// Takes the first entry whose id matches, so with duplicate ids the later ones are never shown.
Sprite SpriteResourceProvider::GetStoreBoosterBundleSprite(const std::string& productId) {
    const auto& bundles = Config::BoosterBundlePackAssetMap;
    for (const auto& [id, name] : bundles)
        if (productId == id)
            return Load(name, RemoteCommon);
    // The fallback reads the first entry, so the configured table must hold at least one bundle
    // and its order decides which picture stands in.
    return Load(bundles.front().second, RemoteCommon);
}
// Tests ids exactly as GetStoreBoosterBundleSprite does but loads no sprite. Keep the two
// comparisons alike, or a true result could still end in the fallback picture.
bool SpriteResourceProvider::HasStoreBoosterBundleSprite(const std::string& productId) {
    const auto& bundles = Config::BoosterBundlePackAssetMap;
    return std::any_of(bundles.begin(), bundles.end(), [&](const auto& b) { return b.first == productId; });
}
// Only Free gets the green button; a purchase type added later would get the purple one without
// any change here.
Sprite SpriteResourceProvider::GetStorePurchaseBtnSprite(ProductPurchaseType purchaseType) {
    return Load(purchaseType == ProductPurchaseType::Free ? "Image_Button_Green_Bordered_Small"
                                                          : "Image_Button_Purple_Dark_Bordered",
                RemoteCommon);
}
// Callers must be ready for a null sprite. For gold it asks for the same name and group as
// GetCurrencyHUDItemSprite, so the two change together.
Sprite SpriteResourceProvider::GetPurchaseIconSprite(CurrencyType currency) {
    if (currency != CurrencyType::Gold)
        return nullptr;
    return Load("Image_HUDItem_Currency_" + Name(CurrencyType::Gold), RemoteCommon);
}
Sprite SpriteResourceProvider::GetDerbyModeItemLogoSprite(DerbyMode mode) {
    return Load("Image_DerbyModeItem_Logo_" + Name(mode), RemoteCommon);
}
Sprite SpriteResourceProvider::GetFeatureRewardSprite(FeatureType feature) {
    return Load("Image_FeatureReward_" + Name(feature), RemoteCommon);
}
Sprite SpriteResourceProvider::GetMenuBarItemIcon(LobbyMenu menu) {
    return Load("Image_MenuBar_Icon_" + Name(menu), Lobby);
}

}  // namespace app
