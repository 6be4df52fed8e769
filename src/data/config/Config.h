#pragma once
// The game's fixed numbers, texts and small tables shared by several parts of the game: the reference
// screen, the focus-loss thresholds, the tuning ranges of the horse formulas, the transition hints, the
// booster offer weights, the computer racers' horses (those two and the horse ranges from the shared game
// tables) and the external links. Nothing changes them.
#include <string>
#include <utility>
#include <vector>

#include "data/config/GameTables.h"
#include "data/config/MinMaxComponent.h"
#include "data/config/StarRank.h"
#include "data/config/derby/DerbyEnums.h"
#include "engine/core/Math.h"

// The hint cards of the transition curtain; a value's name is its hint layer's name.
enum class TransitionHintAnimationType {
    Race = 0,
    Booster = 1,
    Stamina = 2,
    Rewards = 3,
    Combo = 4,
    VerticalThunder = 5,
    AngularBomb = 6,
    HorizontalArrow = 7,
    VerticalArrow = 8,
    TrophyPassView = 9,
    BoosterRewardView = 10,
};

struct Config {
    // Screen and timing.
    static constexpr engine::Vec2 REF_RESOLUTION{1080, 1920};
    // The reference size in world units (100 pixels each).
    static constexpr engine::Vec2 REF_BOUNDS = REF_RESOLUTION / 100;
    // The orthographic size that keeps the whole reference width in view on a screen of that size: half
    // the reference height, enlarged on screens narrower than the reference.
    static float FitOrthographicSize(float screenWidth, float screenHeight) {
        const float halfHeight = REF_BOUNDS.y * 0.5f;
        const float referenceAspect = REF_BOUNDS.x / REF_BOUNDS.y;
        const float aspect = screenWidth / screenHeight;
        return aspect >= referenceAspect ? halfHeight : referenceAspect / aspect * halfHeight;
    }
    // Seconds between two updates of the asset download progress.
    static constexpr float DownloadProgressCalculateTime = 0.1f;
    // Seconds after which the download speed is measured.
    static constexpr float DownloadSpeedCalculateTime = 1.0f;
    // Seconds away after which the application resets.
    static constexpr int APP_RESET_QUIT_TIME_THRESHOLD = 30;
    // Seconds away after which the race is fast-forwarded.
    static constexpr int GAME_FAST_FORWARD_QUIT_TIME_THRESHOLD = 3;
    // Seconds the game scene shows its syncing overlay after a fast-forward.
    static constexpr int GAME_FAST_FORWARD_SYNCING_OVERLAY_SHOW_DURATION = 1;

    // The preferences key of the analytics player id.
    static constexpr const char* PREF_PLAYERID = "PlayerId";
    static constexpr int HORSE_CONDITION_DECREASE_VALUE = 20;
    static constexpr float HORSE_CONDITION_MIN_VALUE_FOR_SLOT = 0.1f;
    static constexpr int SLOT_REEL_COUNT = 3;
    static constexpr int HORSE_STAT_MAX_VALUE = 100;

    // External links, settings of the deployment; never shown as text.
    static inline const std::string AppUrlStore = "https://stridemix.example/store";
    static inline const std::string PRIVACY_POLICY_URL = "https://stridemix.example/privacy";
    static inline const std::string SUPPORT_MAIL_URL = "mailto:support@stridemix.example";
    // Where the settings page's support mail goes.
    static inline const std::string SUPPORT_MAIL_ADDRESS = "support@stridemix.example";

    // Horse formula ranges: the statistics' input ranges and the multipliers' output ranges.
    static constexpr const auto& HorseAccelerationConstants = GameTables::HorseAccelerationConstants;
    static constexpr const auto& HorseMatchMultiplierConstants = GameTables::HorseMatchMultiplierConstants;
    static constexpr const auto& HorseSpeedConstants = GameTables::HorseSpeedConstants;
    static constexpr const auto& HorsePaceMultiplierConstants = GameTables::HorsePaceMultiplierConstants;
    static constexpr const auto& HorseStaminaConstants = GameTables::HorseStaminaConstants;
    static constexpr const auto& HorseDefaultPaceConstants = GameTables::HorseDefaultPaceConstants;

    // The hints shown when leaving the game scene for the lobby, and when going into a derby.
    static inline const std::vector<TransitionHintAnimationType> LobbyScenePossibleHintAnimationTypeList = {
        TransitionHintAnimationType::Stamina, TransitionHintAnimationType::Rewards};
    static inline const std::vector<TransitionHintAnimationType> GameScenePossibleHintAnimationTypeList = {
        TransitionHintAnimationType::VerticalThunder,
        TransitionHintAnimationType::AngularBomb,
        TransitionHintAnimationType::Combo,
        TransitionHintAnimationType::VerticalArrow,
        TransitionHintAnimationType::HorizontalArrow,
        TransitionHintAnimationType::TrophyPassView,
        TransitionHintAnimationType::BoosterRewardView};

    // The booster offer weights and the computer racers' horses.
    static constexpr const auto& BoosterOfferRandomConfig = GameTables::BoosterOfferRandomConfig;
    static constexpr const auto& AIDifficultyStatConfig = GameTables::AIDifficultyStatConfig;
    static constexpr const auto& AIAppearanceConfig = GameTables::AIAppearanceConfig;

    // Store product id to the sprite asset name of the booster bundle's title image.
    static inline const std::vector<std::pair<std::string, std::string>> BoosterDailyDealBundleTitleAssetMap =
        {{"iap_booster_dailydeal_bundle_1", "Image_Store_Bundle_DealOfTheDay"},
         {"iap_booster_dailydeal_bundle_2", "Image_Store_Bundle_RaceTime"},
         {"iap_booster_dailydeal_bundle_3", "Image_Store_Bundle_SaddleUp"},
         {"iap_booster_dailydeal_bundle_4", "Image_Store_Bundle_FastTrack"},
         {"iap_booster_dailydeal_bundle_5", "Image_Store_Bundle_WinnersPack"}};

    // Store product id to the pack picture of a booster bundle, which its card shows when the bundle holds
    // a Diamond booster; the five booster bundles of the store, first to fifth.
    static inline const std::vector<std::pair<std::string, std::string>> BoosterBundlePackAssetMap = {
        {"iap_booster_bundle_1", "Image_Store_Bundle_Booster_JockeysChoice"},
        {"iap_booster_bundle_2", "Image_Store_Bundle_Booster_FrontRunner"},
        {"iap_booster_bundle_3", "Image_Store_Bundle_Booster_SpecialOne"},
        {"iap_booster_bundle_4", "Image_Store_Bundle_Booster_WinningBrew"},
        {"iap_booster_bundle_5", "Image_Store_Bundle_Booster_KingOfDerby"}};
};
