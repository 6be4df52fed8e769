/*
 * Holds constants and small lookup tables that views read directly, without an object. The scalar
 * and text constants are fixed at compile time, while the vectors are built during static
 * initialisation, so other static initialisers should not count on them. Each lookup walks its
 * table from the front and returns the first match, which makes row order part of the behaviour.
 * The two band lookups also read the first or last row for values outside the bands, so those
 * tables must stay sorted and must not be empty.
 */
#pragma once
// Fixed values shared by the presentation of the lobby, the game scene, the board and the popups, and by
// the tool-tip manager: sorting layers and orders, the names views are made from, durations, layout
// numbers, name limits, material properties, the tool-tip texts, and three band lookups. Nothing
// changes them while the game runs.
#include <string>
#include <utility>
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "data/config/horse/HorseEnums.h"
#include "framework/core/ZEnum.h"

// The tool-tip texts of the horse's stamina and statistics.
enum class InfoToolTipType { Stamina = 0, Speed = 1, Acceleration = 2, Durability = 3 };

// This specialisation has to be seen before anything uses the table for InfoToolTipType, because
// the language does not allow one after the general template has been instantiated for the same
// type. A new kind needs a row here, and another in InfoToolTipTextConfig, or GetInfoToolTipText
// returns an empty string for it.
template <>
struct framework::ZEnumTable<InfoToolTipType> {
    // These are the names of the enum values; the wording of the tool tips is in
    // InfoToolTipTextConfig.
    static constexpr ZEnumEntry<InfoToolTipType> entries[] = {{InfoToolTipType::Stamina, "Stamina"},
                                                              {InfoToolTipType::Speed, "Speed"},
                                                              {InfoToolTipType::Acceleration, "Acceleration"},
                                                              {InfoToolTipType::Durability, "Durability"}};
};

// Each band's Max is the next band's Min, so there are no gaps: stamina 57.9 lights four bars and
// 58 lights five. A rating of 100 is outside the last band, since 100 < 100 fails, but the check
// after the loop finds it at or above 70 and returns Legendary. The stamina lookup ends with a
// literal 7 instead of reading the last row, so a change in the number of bars must be made in
// both places.
struct PresentationConfig {
    // Limits and settings.
    static constexpr int HORSE_NAME_CHARACTER_LIMIT = 11;
    // Kept apart from the horse name limit although both are 11, so either can change alone.
    static constexpr int PLAYER_NAME_CHARACTER_LIMIT = 11;
    static constexpr const char* GUIDE_HAND_SETTING_NAME = "GuideHandSetting";
    static constexpr int GUIDE_HAND_SETTING_DEFAULT_VALUE = 1;
    static constexpr int STORE_BOOSTER_BUNDLES_INITIAL_SHOW_COUNT = 2;
    static constexpr float LOBBY_MENU_BAR_HEIGHT = 201.5f;
    static constexpr float GAME_ENVIRONMENT_SFX_RACER_FINISHED_AFTER_VOLUME = 2.5f;

    // Durations (seconds) and trophy-road layout.
    static constexpr float HAND_SHOW_ANIMATION_DURATION = 0.3f;
    // Separate from the show duration although both are 0.3, so a change to one does not carry
    // over to the other.
    static constexpr float HAND_HIDE_ANIMATION_DURATION = 0.3f;
    static constexpr float HAND_MOVE_ACROSS_TILES_ANIMATION_SINGLE_TILE_DURATION = 0.4f;
    static constexpr float HAND_MOVE_ON_POWER_UP_BUTTON_ANIMATION_ONE_WAY_DURATION = 0.6f;
    static constexpr float TROPHY_PROGRESSINFO_FILL_ANIMATION_DURATION = 1.0f;
    static constexpr float TROPHY_PROGRESSINFO_REWARD_ANIMATION_DURATION = 0.75f;
    static constexpr float TROPHY_PROGRESSINFO_FILL_ANIMATION_GAMEEND_INIT_DELAY_DURATION = 3.2f;
    static constexpr float GOLDCOIN_PATH_ANIMATION_GAMEEND_INIT_DELAY_DURATION = 2.05f;
    static constexpr float INFO_TOOL_TIP_TIMER_HIDE_DURATION = 3.0f;
    static constexpr float INFO_TOOL_TIP_ANIMATION_DURATION = 0.4f;
    static constexpr float TROPHY_PROGRESS_POPUP_ITEM_TROPHY_COUNT_SPACING_MULTIPLIER = 2.0f;
    // An int, unlike the float multiplier above it: combined only with other ints, it stays in
    // integer arithmetic, and a division there drops the fraction.
    static constexpr int TROPHY_PROGRESS_POPUP_ITEM_TROPHY_SLIDER_PROGRESS_INITAL_MULTIPLIER = 4;
    // This and the next value bound one spacing, so the minimum has to stay at or below the
    // maximum. The whole numbers 300 and 900 convert to float exactly.
    static constexpr float TROPHY_PROGRESS_POPUP_ITEM_MIN_SPACING = 300;
    static constexpr float TROPHY_PROGRESS_POPUP_ITEM_MAX_SPACING = 900;

    // Sorting layer names.
    static constexpr const char* DEFAULT_SORTING_LAYER_NAME = "Default";
    // Layers are known by text, so the hyphen and the capitals belong to the value, and a
    // misspelling still compiles. These are plain character pointers: == between two of them
    // compares addresses, so convert one side to std::string to compare the text.
    static constexpr const char* BACKGROUND_SORTING_LAYER_NAME = "UI-Background";
    static constexpr const char* MENU_SORTING_LAYER_NAME = "UI-Menu";
    static constexpr const char* HUD_SORTING_LAYER_NAME = "UI-HUD";
    static constexpr const char* SETTINGS_SORTING_LAYER_NAME = "UI-Settings";
    static constexpr const char* POPUP_SORTING_LAYER_NAME = "UI-Popup";
    static constexpr const char* APPFRONT_SORTING_LAYER_NAME = "AppFront";
    static constexpr const char* TUTORIAL_SORTING_LAYER_NAME = "Tutorial";
    static constexpr const char* INFOTOOLTIP_SORTING_LAYER_NAME = "InfoToolTip";
    // Easy to confuse with BOARD_TILE_BACK_SORTING_LAYER_NAME: this one is "Board-Back", the other
    // "BoardTile-Back".
    static constexpr const char* BOARD_TILE_BACKGROUND_SORTING_LAYER_NAME = "Board-Back";
    static constexpr const char* BOARD_MIDDLE_SORTING_LAYER_NAME = "Board-Middle";
    static constexpr const char* BOARD_TILE_BACK_SORTING_LAYER_NAME = "BoardTile-Back";
    static constexpr const char* BOARD_TILE_SORTING_LAYER_NAME = "BoardTile";
    // "Racer", "Race" and "Race-Front" are three different layers whose names differ by only a few
    // characters.
    static constexpr const char* RACER_SORTING_LAYER_NAME = "Racer";
    static constexpr const char* RACE_SORTING_LAYER_NAME = "Race";
    static constexpr const char* RACE_FRONT_SORTING_LAYER_NAME = "Race-Front";
    static constexpr const char* GAMEPLAY_OVERLAY_SORTING_LAYER_NAME = "GameplayOverlay";
    static constexpr const char* GAME_END_SORTING_LAYER_NAME = "GameEnd";

    // Sorting orders.
    static constexpr int HUD_SORTING_ORDER = 1000;
    // The same number as the HUD, results racer and overlay orders. An equal order cannot separate
    // them from one another; each has a layer name of its own above for that.
    static constexpr int GAME_RACER_SORTING_ORDER = 1000;
    static constexpr int GAMEEND_RACER_SORTING_ORDER = 1000;
    static constexpr int GAMEPLAY_OVERLAY_SORTING_ORDER = 1000;
    static constexpr int GAME_BOARD_TILE_SORTING_ORDER = 50;
    // The two limits are the range of a signed 16-bit integer, although they are held as int. A
    // sum such as 32767 + 1 therefore still fits the int but lies outside the allowed range, so
    // check a computed order against these limits and do not rely on overflow.
    static constexpr int SORTING_ORDER_MIN = -32768;
    static constexpr int SORTING_ORDER_MAX = 32767;
    // The four offsets are all 100 but independent of one another. Added to an order of 1000, an
    // offset gives 1100, far inside the limits above.
    static constexpr int DEFAULT_SORTING_ORDER_OFFSET = 100;
    static constexpr int TUTORIAL_SORTING_ORDER_OFFSET = 100;
    static constexpr int GAME_RACE_SORTING_ORDER_OFFSET = 100;
    static constexpr int GAMEPLAY_OVERLAY_SORTING_ORDER_OFFSET = 100;

    // Views of the lobby, the shared widgets and the popups.
    static constexpr const char* INFO_TOOL_TIP_VIEW = "InfoToolTipComponent";
    static constexpr const char* BOOSTERITEM_VIEW = "BoosterItemView";
    // Not the same view as STORE_DAILYDEAL_VIEW: this value is "StoreMenuBundleDailyDealItemView",
    // the other "StoreDailyDealItemView".
    static constexpr const char* STORE_BUNDLE_DAILY_DEAL_ITEM_VIEW = "StoreMenuBundleDailyDealItemView";
    static constexpr const char* STORE_BUNDLE_BOOSTER_ITEM_VIEW = "StoreMenuBundleBoosterItemView";
    // One item inside the popup, not the popup itself, whose name in PopupName is the same text
    // without "Item".
    static constexpr const char* TROPHY_PROGRESS_POPUP_ITEM_VIEW = "TrophyProgressPopupItem";
    static constexpr const char* AVATAR_SET_VIEW = "AvatarSetView";
    static constexpr const char* AVATAR_VIEW = "AvatarView";
    static constexpr const char* LOBBY_VIEW = "LobbyView";
    static constexpr const char* HOME_DERBY_MODE_ITEM_VIEW = "DerbyModeItemView";
    static constexpr const char* STORE_PRODUCTITEM_VIEW = "StoreProductItemView";
    static constexpr const char* STORE_DAILYDEAL_VIEW = "StoreDailyDealItemView";
    static constexpr const char* HORSE_ITEM_VIEW = "HorseItemView";
    // The value ends in UI although the constant ends in VIEW. Several names below do the same, so
    // take the text from the value and do not derive it from the constant.
    static constexpr const char* REEL_SYMBOL_ITEM_VIEW = "ReelSymbolItemUI";
    // Reward count of a booster bundle to its card's view.
    static inline const std::vector<std::pair<int, std::string>> BoosterBundleRewardCountPrefabNameMap = {
        {3, "BoosterBundle3ItemView"}, {4, "BoosterBundle4ItemView"}, {5, "BoosterBundle5ItemView"}};

    // Views of the game scene and the board.
    static constexpr const char* GAME_VIEW = "GameView";
    static constexpr const char* MATCHMAKING_RACER_VIEW = "MatchmakingRacerView";
    static constexpr const char* MATCH_VIEW = "MatchView";
    static constexpr const char* BOARD_VIEW = "BoardView";
    // The board and its tiles each have a plain and a VFX name: "BoardView" and "BoardVFXView",
    // "BoardTileView" and "BoardVFXTileView". Swapping a pair still compiles, since all are plain
    // text.
    static constexpr const char* BOARDVFX_VIEW = "BoardVFXView";
    static constexpr const char* BOARDTILEBACKGROUND_VIEW = "BoardTileBackgroundView";
    static constexpr const char* BOARDTILE_VIEW = "BoardTileView";
    static constexpr const char* BOARDVFXTILE_VIEW = "BoardVFXTileView";
    static constexpr const char* BOARDVFXTILESELECTION_UI_VIEW = "BoardVFXTileSelectionUI";
    static constexpr const char* RACER_VIEW = "RacerView";
    // Differs from LIVESTANDING_PROGRESS_INFO_RACER_VIEW only in its first word, Gameplay against
    // LiveStanding.
    static constexpr const char* GAMEPLAY_PROGRESS_INFO_RACER_VIEW = "GameplayProgressInfoRacerView";
    static constexpr const char* GAMEPLAY_RACE_FLAGSTARTUI_VIEW = "GameplayRaceFlagStartUI";
    static constexpr const char* GAMEPLAY_RACE_STARTINGBOX_VIEW = "GameplayRaceStartingBoxUI";
    static constexpr const char* GAMEPLAY_RACE_ENVIRONMENT_VIEW = "GameplayRaceEnvironmentUI";
    static constexpr const char* GAMEPLAY_RACER_DISTANCEINFO_VIEW = "GameplayRacerDistanceInfoUI";
    // From here to the cactus the constants say RACE_ENVIRONMENT, but the values leave out "Race"
    // and start with "GameplayEnvironment". Only GAMEPLAY_RACE_ENVIRONMENT_VIEW above keeps the
    // word in its value.
    static constexpr const char* GAMEPLAY_RACE_ENVIRONMENT_CLOUD_UI = "GameplayEnvironmentCloudUI";
    static constexpr const char* GAMEPLAY_RACE_ENVIRONMENT_LANDSCAPE_UI = "GameplayEnvironmentLandscapeUI";
    static constexpr const char* GAMEPLAY_RACE_ENVIRONMENT_TRACK_UI = "GameplayEnvironmentTrackUI";
    static constexpr const char* GAMEPLAY_RACE_ENVIRONMENT_SPECTATOR_AREA_UI =
        "GameplayEnvironmentSpectatorAreaUI";
    static constexpr const char* GAMEPLAY_RACE_ENVIRONMENT_STAR_UI = "GameplayEnvironmentStarUI";
    static constexpr const char* GAMEPLAY_RACE_ENVIRONMENT_CACTUS_UI = "GameplayEnvironmentCactusUI";
    static constexpr const char* ROUND_ITEM_VIEW = "GameplayRoundItemUI";
    static constexpr const char* MOVE_LIMIT_ITEM_VIEW = "GameplayMoveLimitItemUI";
    // The words change places: OVERLAY_BOOSTER in the constant is "BoosterOverlay" in the value.
    static constexpr const char* GAMEPLAY_OVERLAY_BOOSTER = "GameplayBoosterOverlay";
    static constexpr const char* GAMEEND_RACER_ITEM_VIEW = "GameEndRacerItemView";
    static constexpr const char* GAMEEND_RACER_PROGRESS_INFO_VIEW = "GameEndRacerProgressInfoView";
    static constexpr const char* GAMEEND_PATH_ANIMATION_ITEM = "GameEndPathAnimationItem";
    static constexpr const char* GAMEPLAY_LIVESTANDING_ITEM_VIEW = "GameplayLiveStandingItemView";
    static constexpr const char* LIVESTANDING_PROGRESS_INFO_RACER_VIEW = "LiveStandingProgressInfoRacerView";

    // Effects.
    static constexpr const char* TROPHY_PROGRESS_INFO_REWARD_VFX_UI = "TrophyProgressInfoRewardVFXUI";
    // One word apart from the next value, "BoosterTile" here and "BoardTile" there.
    static constexpr const char* BOOSTER_TILE_BLAST_VFX_UI = "BoosterTileBlastVFXUI";
    static constexpr const char* BOARD_TILE_BLAST_VFX_UI = "BoardTileBlastVFXUI";
    static constexpr const char* BOARD_TILE_TRAIL_VFX_UI = "BoardTileTrailVFXUI";
    static constexpr const char* BOARD_SPECIAL_TILE_ARROW_BLAST_VFX_UI = "BoardSpecialTileArrowBlastVFXUI";
    static constexpr const char* BOARD_SPECIAL_TILE_THUNDER_BLAST_VFX_UI =
        "BoardSpecialTileThunderBlastVFXUI";
    // A name of its own beside the thunder blast above, with "Screw" put in before the "VFXUI"
    // ending.
    static constexpr const char* BOARD_SPECIAL_TILE_THUNDER_BLAST_SCREW_VFX_UI =
        "BoardSpecialTileThunderBlastScrewVFXUI";
    static constexpr const char* BOARD_TILE_SWITCH_VFX_UI = "BoardTileSwitchVFXUI";
    static constexpr const char* BOARD_TILE_MATCH_VFX_UI = "BoardTileMatchVFXUI";
    static constexpr const char* BOARD_TILE_BOMB_BLAST_VFX_UI = "BoardTileBombBlastVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_FIRECRACKERS_TRAIL_VFX_UI =
        "GameplayBoosterFirecrackersTrailVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_FIRECRACKERS_EXPLOSION_VFX_UI =
        "GameplayBoosterFirecrackersExplosionVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_DUCK_HIDE_VFX_UI = "GameplayBoosterDuckHideVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_DUCK_SLIDE_VFX_UI = "GameplayBoosterDuckSlideVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_COLORHAZE_BUCKET_VFX_UI =
        "GameplayBoosterColorHazeBucketVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_COLORHAZE_SPLASH_VFX_UI =
        "GameplayBoosterColorHazeSplashVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_FANTASYFOUR_ROCKET_VFX_UI =
        "GameplayBoosterFantasyFourRocketVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_TNT_VFX_UI = "GameplayBoosterTNTVFXUI";
    // The storm has two effect names, this one and the tile one that follows; only the second
    // contains "Tile".
    static constexpr const char* GAMEPLAY_BOOSTER_STORM_VFX_UI = "GameplayBoosterStormVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_STORM_TILE_VFX_UI = "GameplayBoosterStormTileVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_BUFFALORUSH_VFX_UI = "GameplayBoosterBuffaloRushVFXUI";
    // "CannonBall" has a capital B in this value and the next, while "Paintball" further down has
    // a small one.
    static constexpr const char* GAMEPLAY_BOOSTER_ARSENAL_CANNONBALL_TRAIL_VFX_UI =
        "GameplayBoosterArsenalCannonBallTrailVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_ARSENAL_CANNONBALL_EXPLOSION_VFX_UI =
        "GameplayBoosterArsenalCannonBallExplosionVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_PAINTBALL_SPLASH_VFX_UI =
        "GameplayBoosterPaintballSplashVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_PAINTBALL_TRAIL_VFX_UI =
        "GameplayBoosterPaintballTrailVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_DICEKING_SCREW_VFX_UI = "GameplayBoosterDiceKingScrewVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_KRAKEN_TILE_VFX_UI = "GameplayBoosterKrakenTileVFXUI";
    static constexpr const char* GAMEPLAY_BOOSTER_KRAKEN_OCTOPUSARM_VFX_UI =
        "GameplayBoosterKrakenOctopusArmVFXUI";

    // Material properties the views set.
    static constexpr const char* SLOT_REEL_ITEM_BLURMATERIAL_BLURAMOUNT_REFERANCE = "_BlurAmount";
    // The leading underscore is part of the property name. The constants here end in REFERANCE,
    // spelled that way throughout, so a search for the usual spelling finds none of them.
    static constexpr const char* SLOT_REEL_ITEM_BLURMATERIAL_CAMERASIZE_REFERANCE = "_CameraSize";
    static constexpr const char* BOARD_TILE_SELECTION_LASTSELECTIONPOSITION_MATERIAL_REFERANCE =
        "_LastSelectionPosition";
    static constexpr const char* BOARD_TILE_SELECTION_LASTSELECTIONOFFSET_MATERIAL_REFERANCE =
        "_LastSelectionOffset";
    static constexpr const char* BOARD_SPECIAL_TILE_THUNDER_SCREW_SCROLLSPEED_MATERIAL_REFERANCE =
        "_ScrollSpeed";
    // Tile size and tile offset are two separate properties, "_TileSize" and "_TileOffset", so
    // setting one leaves the other as it was.
    static constexpr const char* BOOSTER_OVERLAY_TILESIZE_MATERIAL_REFERANCE = "_TileSize";
    static constexpr const char* BOOSTER_OVERLAY_TILEOFFSET_MATERIAL_REFERANCE = "_TileOffset";

    // The logo's appear animation on the transition curtain and the results overlay.
    static constexpr const char* LOGO_SKELETON_ANIMATION_APPEAR = "LogoAppear";

    // Plain idle loops before one idle-stand animation (horse page and horse selection; results podium).
    static constexpr MinMaxComponent HorseInfoSkeletonStandIdleAnimationIntervalConfig{6, 13};
    // The rule further down that Max is excluded is stated for the band tables only; for this
    // interval and its neighbours, whether the upper end can occur depends on the code that draws
    // from them. Being constexpr, they also need MinMaxComponent to remain a type that can be
    // built at compile time.
    static constexpr MinMaxComponent GameEndPodiumRacerSkeletonStandIdleAnimationIntervalConfig{6, 12};
    // Seconds between a board tile's idle animations.
    static constexpr MinMaxComponent GameplayBoardTileIdleAnimationIntervalConfig{3, 7};
    // Splash bursts of the colour-haze and paintball splash effects.
    static constexpr MinMaxComponent GameplayBoosterOverlayColorHazeSplashBurstConfig{2, 4};

    // Bands hold the values v with Min <= v < Max, examined in the order listed.
    // Lit stamina bars by stamina value.
    static inline const std::vector<std::pair<int, MinMaxComponent>> HorseStatusVisualBarConfig = {
        {0, {0, 1}},   {1, {1, 15}},  {2, {15, 29}}, {3, {29, 44}},
        {4, {44, 58}}, {5, {58, 72}}, {6, {72, 86}}, {7, {86, 101}}};
    // Rarity by overall horse rating.
    static inline const std::vector<std::pair<Rarity, MinMaxComponent>> HorseRatingInfoRarityConfig = {
        {Rarity::Common, {0, 40}},
        {Rarity::Rare, {40, 60}},
        {Rarity::Epic, {60, 70}},
        {Rarity::Legendary, {70, 100}}};
    // The line breaks are written into the texts by hand, so a reworded tip needs its breaks set
    // again. The lookup returns the first row of a kind, which means a second row for the same
    // kind would never be shown. It hands out a reference to the string stored here, so callers
    // get no copy of their own unless they make one.
    static inline const std::vector<std::pair<InfoToolTipType, std::string>> InfoToolTipTextConfig = {
        {InfoToolTipType::Stamina, "Affects the constant running\nspeed, stay in good shape."},
        {InfoToolTipType::Speed,
         "Affects the constant running\nspeed, helps you when you\nlooking for matching tiles."},
        {InfoToolTipType::Acceleration,
         "Affects the pace that you gain\nfrom matching tiles. The higher\nthe quicker."},
        {InfoToolTipType::Durability,
         "Affects the amount of carrots\nspent by races. The higher\nrequires less carrots."}};

    // The text of that kind; empty for a kind without one.
    static const std::string& GetInfoToolTipText(InfoToolTipType type);
    // Stamina below the first band lights none; at or above the last band all seven.
    static int GetHorseStaminaVisualBarCount(float stamina);
    // "st", "nd", "rd" for 1, 2, 3; "th" for everything else.
    static std::string GetStandingSuffix(int standing);
    // Ratings below the first band are Common; at or above the last band's start, Legendary.
    static Rarity GetHorseRatingInfoRarity(int horseOverallRating);
};
