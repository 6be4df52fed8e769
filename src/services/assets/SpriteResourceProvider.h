#pragma once
// Which sprite of which asset group shows a game value. Views never spell sprite names: they ask here.
// Each lookup forms the name, then asks the resource service for it; a name the group does not hold
// gives what the service gives for a missing sprite (none).
#include <string>

#include "data/config/BoosterType.h"
#include "data/config/FeatureType.h"
#include "data/config/StarRank.h"
#include "data/config/board/BoardTileEnums.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/config/economy/EconomyEnums.h"
#include "data/config/horse/HorseEnums.h"
#include "data/config/store/StoreEnums.h"
#include "data/config/tutorial/SlotReelData.h"
#include "data/tutorial/LobbyMenu.h"
#include "engine/assets/AssetRecords.h"

namespace app {

struct SpriteResourceProvider {
    using Sprite = engine::SpritePtr;

    static Sprite GetLobbySprite(const std::string& assetName);
    static Sprite GetBoosterSmallIcon(BoosterType type);
    static Sprite GetBoosterLargeIcon(BoosterType type);
    static Sprite GetBackgroundImageByScene(const std::string& sceneName);
    static Sprite GetBoardTileBackgroundSprite(bool isDark);
    static Sprite GetMediumDefaultBoardTileSprite(BoardTileColorType color);
    static Sprite GetSmallDefaultBoardTileSprite(BoardTileColorType color);
    static Sprite GetPlacementBackgroundSprite(bool isSafe);
    static Sprite GetLiveStandingItemStandingInfoBgSprite(int standing);
    static Sprite GetHorseSpriteSmall(const std::string& horseName);
    static Sprite GetHorseHeadSprite(const std::string& horseName);
    static Sprite GetHorseStatusSprite(HorseStatusType status);
    static Sprite GetHorseStatusIcon(HorseStatusType status);
    static Sprite GetSmallHorseRatingSprite();
    static Sprite GetLargeHorseRatingSprite();
    static Sprite GetHorseClassBadgeSprite(HorseClass horseClass);
    static Sprite GetReelSymbolSprite(SlotReelType reel);
    static Sprite GetRacerItemFrame(int standing);
    static Sprite GetLightSprite(const std::string& lightColor);
    static Sprite GetRaceTrackSprite(int racerCount, EnvironmentType environment);
    static Sprite GetRaceEnvironmentSkySprite(EnvironmentType environment);
    static Sprite GetRaceMatchmakingBgSprite(EnvironmentType environment);
    static Sprite GetRaceStartingBoxSprite(int racerCount);
    static Sprite GetPlayerRacerInfoSprite(int standing, bool isSafe, bool isLastThreeRacer);
    static Sprite GetAIRacerInfoSprite(int standing, bool isLastThreeRacer);
    static Sprite GetCurrencyHUDItemSprite(CurrencyType currency);
    static Sprite GetEnergyHUDItemSprite();
    static Sprite GetTrophySmallIcon();
    static Sprite GetTrophyLargeIcon();
    static Sprite GetBundleItemCoinWithGlow();
    static Sprite GetBundleItemEnergyWithGlow();
    static Sprite GetHorseConditionIcon(HorseConditionType condition);
    static Sprite GetHorseItemFrame(Rarity rarity, bool isDefault);
    static Sprite GetHorsePurchaseBannerFrame(Rarity rarity);
    static Sprite GetHorsePurchaseBackgroundFrame(Rarity rarity, bool isDefault);
    static Sprite GetBoosterItem(BoosterType type);
    static Sprite GetBoosterItemFrame(StarRank rank);
    static Sprite GetStoreCurrencyItemSprite(int value);
    static Sprite GetStoreEnergyItemSprite(int amount);
    // An unknown bundle shows the first bundle's picture; HasStoreBoosterBundleSprite tells them apart.
    static Sprite GetStoreBoosterBundleSprite(const std::string& productId);
    static bool HasStoreBoosterBundleSprite(const std::string& productId);
    static Sprite GetStorePurchaseBtnSprite(ProductPurchaseType purchaseType);
    // Only gold has a purchase icon: any other currency gives none and loads nothing.
    static Sprite GetPurchaseIconSprite(CurrencyType currency);
    static Sprite GetDerbyModeItemLogoSprite(DerbyMode mode);
    // The badge of a feature the trophy road unlocks (the multiplier's "x2").
    static Sprite GetFeatureRewardSprite(FeatureType feature);
    static Sprite GetMenuBarItemIcon(LobbyMenu menu);

    // The scene name without its digits, white space and "-" ("02 - Lobby" gives "Lobby").
    static std::string RemoveSceneSuffix(const std::string& text);
    // The asset group of a scene's own assets: "Game", "Lobby", else "Init".
    static std::string GetMainKeyByScene(const std::string& sceneName);
    // "Gold", "Silver", and "Bronz" for every other standing.
    static std::string GetRacerProgressStandingColorName(int standing);
};

}  // namespace app
