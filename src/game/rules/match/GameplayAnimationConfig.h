/*
 * Gathers compile-time constants and one constexpr function, with no state and nothing to
 * construct. Independent values come first; the values computed from them follow: the booster
 * phases, the there-and-back switch, the thunder total and the caught-thunder delay. A base value
 * must therefore stand above whatever is derived from it, and changing it moves its dependants on
 * the next build. Not everything here is a time: skeleton animation names, a label, speeds and
 * emission rates sit among the durations.
 */
#pragma once
// Animation timings of the game scene, in seconds. The board rules read a few of them to time blasts, so
// that the delays they hand out agree with what the presentation plays; the rest belong to the views.
// Derived values are worked out in single precision from the values they stand on.
#include <array>
#include <string_view>
#include <utility>

// The enumerators run in the same order as the lengths in BLAST_LENGTH_TITLE_MAP, so a title's
// value is the length minus 4: length 6 gives Fantastic, which is 2. The map covers lengths 4 to 8
// only; a lookup of 3 or 9 finds no entry, and the caller has to decide what that means.
enum class BlastTitle { Amazing = 0, Incredible = 1, Fantastic = 2, Masterful = 3, Unbelievable = 4 };

struct GameplayAnimationConfig {
    static constexpr float BOARD_TILE_SHIFT_DOWN_DURATION = 0.3f;
    static constexpr float BOARD_TILE_SHIFT_SETTLE_DURATION = 0.13f;
    static constexpr float BOARD_TILE_SHIFT_COLUMN_DELAY = 0.075f;
    static constexpr float BOARD_TILE_SHIFT_SHIFTING_TILE_EXTRA_DURATION = 0.03f;
    static constexpr float BOARD_TILE_SHIFT_SPAWNING_TILE_EXTRA_DURATION = 0.03f;
    static constexpr float BOARD_SPECIAL_TILE_ARROW_IDLE_BOUNCE_ANIMATION_DURATION = 0.5f;
    static constexpr float BOARD_SPECIAL_TILE_BOMB_IDLE_BOUNCE_ANIMATION_DURATION = 0.3f;
    static constexpr float BOARD_SPECIAL_TILE_THUNDER_IDLE_BOUNCE_ANIMATION_DURATION = 0.4f;
    static constexpr float BOARD_SPECIAL_TILE_IDLE_ROTATION_ANIMATION_DURATION = 5.0f;
    static constexpr float BOARD_TILE_IDLE_ANIMATION_DELAY = 3.0f;
    static constexpr float TROPHY_PROGRESS_INFO_HIDE_ANIMATION_DURATION = 0.7f;
    static constexpr float TROPHY_PROGRESS_INFO_HIDE_ANIMATION_DELAY = 0.7f;
    static constexpr float TROPHY_PROGRESS_INFO_SHOW_ANIMATION_DURATION = 0.7f;
    // The base of every BOOSTER_SEQUENCE phase further down. Raising it from 2.5 to 5 doubles each
    // phase, while the scale, background fade and drop durations just below are plain literals and
    // stay as they are.
    static constexpr float BOOSTER_SEQUENCE_ANIMATION_DURATION = 2.5f;
    static constexpr float BOOSTER_SCALE_ANIMATION_DURATION = 0.5f;
    static constexpr float BOOSTER_BG_FADE_ANIMATION_DURATION = 0.5f;
    static constexpr float BOOSTER_DROP_ANIMATION_DURATION = 1.0f;
    // These are names, not times. Each views a string literal, so it stays valid for the whole run
    // and can be copied freely.
    static constexpr std::string_view BOOSTER_ARSENAL_CANNON_SKELETON_ANIMATION_APPEAR = "Appear";
    static constexpr std::string_view BOOSTER_ARSENAL_CANNON_SKELETON_ANIMATION_FIRE = "Fire";
    static constexpr std::string_view BOOSTER_ARSENAL_CANNON_SKELETON_ANIMATION_IDLE = "Idle";
    static constexpr std::string_view BOOSTER_BUFFALORUSH_BUFFALO_SKELETON_ANIMATION_RUN = "Running";
    static constexpr float BOARD_TILE_INITIALSETTLE_SEQUENCE_DURATION = 0.3f;
    static constexpr float BOARD_TILE_SELECTED_SEQUENCE_DURATION = 0.3f;
    // Also sets the there-and-back duration below, which is twice this: 0.2 gives 0.4.
    static constexpr float BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION = 0.2f;
    static constexpr float BOARD_TILE_INITIALSETTLE_SEQUENCE_DELAY = 0.05f;
    static constexpr float BOARD_TILE_MATCH_ANIMATION_DURATION = 0.33f;
    static constexpr float BOARD_TILE_SPECIAL_TILE_CREATION_ANIMATION_DURATION = 0.7f;
    static constexpr float BOARD_TILE_MATCH_VFX_DURATION = 0.15f;
    static constexpr float BOARD_TILE_BLAST_VFX_DURATION = 1.0f;
    static constexpr float BOARD_TILE_TRAIL_VFX_DURATION = 1.0f;
    static constexpr float BOARD_TILE_BLAST_TRAIL_VFX_DELAY = 0.02f;
    static constexpr float BOOSTER_TILE_BLAST_TRAIL_VFX_DURATION = 0.8f;
    static constexpr float BOOSTER_TILE_BLAST_TRAIL_VFX_DELAY = 0.02f;
    static constexpr float BOARD_SPECIAL_TILE_BLAST_VFX_DURATION = 1.0f;
    // One of three parts of the thunder total, with the trail and shake durations below.
    // CaughtThunderDelay takes this part out again, so changing it alters the total but not that
    // delay.
    static constexpr float BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_EXTRA_DURATION = 0.2f;
    static constexpr float BOARD_SPECIAL_TILE_BLAST_THUNDER_TRAIL_VFX_DURATION = 0.35f;
    static constexpr float BOARD_SPECIAL_TILE_BLAST_THUNDER_SHAKE_VFX_DURATION = 0.45f;
    static constexpr float BOARD_TILE_BLAST_ANIMATION_DURATION = 0.15f;
    static constexpr float BOARD_TILE_BLAST_TRAIL_ANIMATION_INDEX_DELAY = 0.02f;
    static constexpr float BOARD_TILE_BLAST_TRAIL_INITIATE_ANIMATION_DURATION = 0.5f;
    static constexpr float BOARD_TILE_BLAST_TRAIL_ANIMATION_DURATION = 0.4f;
    static constexpr float BOARD_TILE_MERGE_ANIMATION_DURATION = 0.2f;
    static constexpr float BOARD_TILE_WHIRLPOOL_ANIMATION_DURATION = 0.6f;
    // Blast length to the title shown for it.
    static constexpr std::array<std::pair<int, BlastTitle>, 5> BLAST_LENGTH_TITLE_MAP{{
        {4, BlastTitle::Amazing},
        {5, BlastTitle::Incredible},
        {6, BlastTitle::Fantastic},
        {7, BlastTitle::Masterful},
        {8, BlastTitle::Unbelievable},
    }};
    // The constant's name and its text need not agree: RACER_SKELETON_ANIMATION_RUN_BLAST holds
    // "RunPoint". Some texts, such as "Idle" and "Appear", also occur among the cannon's names,
    // but the constants are separate, so changing one leaves the other alone.
    static constexpr std::string_view RACER_SKELETON_ANIMATION_IDLE = "Idle";
    static constexpr std::string_view RACER_SKELETON_ANIMATION_IDLE_STAND = "IdleStand";
    static constexpr std::string_view RACER_SKELETON_ANIMATION_RUN = "Run";
    static constexpr std::string_view RACER_SKELETON_ANIMATION_APPEAR = "Appear";
    static constexpr std::string_view RACER_SKELETON_ANIMATION_RUN_BLAST = "RunPoint";
    // A lower and an upper bound, not seconds. Keep the minimum at or below the maximum here and
    // in the pairs that follow, because std::clamp is undefined for reversed bounds.
    static constexpr float RACER_SKELETON_ANIMATION_RUN_SPEED_MIN_VALUE = 0.4f;
    static constexpr float RACER_SKELETON_ANIMATION_RUN_SPEED_MAX_VALUE = 1.5f;
    static constexpr float RACER_SMOKE_VFX_RATEOVERDISTANCE_MIN_VALUE = 25.0f;
    static constexpr float RACER_SMOKE_VFX_RATEOVERDISTANCE_MAX_VALUE = 100.0f;
    static constexpr float RACER_SMOKE_VFX_RATEOVERDISTANCE_MULTIPLIER = 3.0f;
    static constexpr float RACER_FIRE_VFX_DURATION = 1.5f;
    static constexpr float RACER_FIRE_VFX_LIFETIME_VALUE = 1.0f;
    static constexpr float RACER_FIRE_VFX_SPARK_LIFETIME_MIN_VALUE = 1.5f;
    static constexpr float RACER_FIRE_VFX_SPARK_LIFETIME_MAX_VALUE = 2.5f;
    static constexpr float RACER_FIRE_VFX_START_BLAST_VALUE = 27.0f;
    static constexpr float GAMEEND_PATH_ANIM_DURATION = 1.0f;
    static constexpr float GAMEEND_PATH_ANIM_DELAY = 0.02f;

    static constexpr float PROGRESS_BOOSTER_READY_DURATION = 0.2f;
    static constexpr float PROGRESS_BOOSTER_TEXT_REFRESH_DURATION = 1.0f;
    static constexpr std::string_view PROGRESS_BOOSTER_TEXT_COMPLETED = "ACTIVATE";
    static constexpr float PROGRESS_MOVELIMIT_ACTIVE_DURATION = 1.0f;
    static constexpr float PROGRESS_MOVELIMIT_DEACTIVE_DURATION = 0.5f;
    static constexpr float PROGRESS_ROUND_ACTIVE_DURATION = 1.0f;
    static constexpr float PROGRESS_ROUND_DEACTIVE_DURATION = 0.5f;
    static constexpr float PROGRESS_TIMELIMIT_TEXT_REFRESH_DURATION = 0.2f;
    static constexpr float GAMEPLAY_PROGRESSINFO_INIT_DURATION = 0.5f;
    static constexpr float GAMEPLAY_PROGRESSINFO_HIDE_DURATION = 0.8f;
    static constexpr float SLOT_REEL_SPIN_DURATION = 1.0f;
    static constexpr float SLOT_REEL_SPIN_DELAY_DURATION = 0.5f;

private:
    // Short private alias for the phase formulas. It has to precede them, because a static
    // constexpr member's initializer can use only members already declared.
    static constexpr float S = BOOSTER_SEQUENCE_ANIMATION_DURATION;

public:
    // Booster phases, each a share of the whole booster animation.
    static constexpr float BOOSTER_SEQUENCE_DUCK_ANIMATION_GOINGUP_DURATION = 0.2f * S;
    // The five duck phases have shares 0.2, 0.2, 0.1, 0.1 and 0.4, which add up to 1: 0.5 + 0.5 +
    // 0.25 + 0.25 + 1.0 = 2.5 seconds. Each group of phases below fills the whole sequence in the
    // same way, so lengthening one phase means shortening another of its group.
    static constexpr float BOOSTER_SEQUENCE_DUCK_ANIMATION_GOINGDOWN_DURATION = 0.2f * S;
    static constexpr float BOOSTER_SEQUENCE_DUCK_ANIMATION_DOWNBOUNCE_DURATION = 0.1f * S;
    static constexpr float BOOSTER_SEQUENCE_DUCK_ANIMATION_SCALEDOWN_DURATION = 0.1f * S;
    static constexpr float BOOSTER_SEQUENCE_DUCK_ANIMATION_SLIDEHORIZONTAL_DURATION = 0.4f * S;
    static constexpr float BOOSTER_SEQUENCE_FIRECRACKERS_ANIMATION_GOINGUP_DURATION = 0.5f * S;
    static constexpr float BOOSTER_SEQUENCE_FIRECRACKERS_ANIMATION_GOINGDOWN_DURATION = 0.5f * S;
    // Four phases of 0.5, 0.75, 0.75 and 0.5 seconds.
    static constexpr float BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_GOINGUP_DURATION = 0.2f * S;
    static constexpr float BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_GOINGDOWN_DURATION = 0.3f * S;
    static constexpr float BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_HALFBOUNCE_DURATION = 0.3f * S;
    static constexpr float BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_ROCKETLAUNCH_DURATION = 0.2f * S;
    // Three phases of 0.75 seconds leave 0.25 for the fade.
    static constexpr float BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_GOINGUP_DURATION = 0.3f * S;
    static constexpr float BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_GOINGDOWN_DURATION = 0.3f * S;
    static constexpr float BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_SPLASH_DURATION = 0.3f * S;
    static constexpr float BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_SPLASHFADE_DURATION = 0.1f * S;
    // The rotation takes 1.875 of the 2.5 seconds; appearing takes 0.375 and disappearing 0.25.
    static constexpr float BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNAPPEAR_DURATION = 0.15f * S;
    static constexpr float BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNDISAPPEAR_DURATION = 0.1f * S;
    static constexpr float BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNROTATE_DURATION = 0.75f * S;
    // Up and down take 0.875 seconds each, the explosion 0.75.
    static constexpr float BOOSTER_SEQUENCE_TNT_ANIMATION_GOINGUP_DURATION = 0.35f * S;
    static constexpr float BOOSTER_SEQUENCE_TNT_ANIMATION_GOINGDOWN_DURATION = 0.35f * S;
    static constexpr float BOOSTER_SEQUENCE_TNT_ANIMATION_EXPLOSION_DURATION = 0.3f * S;
    // The two cannon phases take 0.125 seconds each, and the ball path gets what remains: 2.5 -
    // 0.25 = 2.25. Being a remainder, it adjusts itself when either share changes, but it would
    // turn negative if the two shares together exceeded 1.
    static constexpr float BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONAPPEAR_DURATION = 0.05f * S;
    static constexpr float BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONDISAPPEAR_DURATION = 0.05f * S;
    static constexpr float BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONBALLPATHDURATION_DURATION =
        S - (BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONAPPEAR_DURATION +
             BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONDISAPPEAR_DURATION);
    // 1.5 seconds of scaling up, then 0.5 each for showing and fading.
    static constexpr float BOOSTER_SEQUENCE_STORM_ANIMATION_SCALEUP_DURATION = 0.6f * S;
    static constexpr float BOOSTER_SEQUENCE_STORM_ANIMATION_SHOW_DURATION = 0.2f * S;
    static constexpr float BOOSTER_SEQUENCE_STORM_ANIMATION_FADEOUT_DURATION = 0.2f * S;
    // The path and the result fill the sequence by themselves: 1.125 + 1.375 = 2.5.
    static constexpr float BOOSTER_SEQUENCE_DICEKING_ANIMATION_PATH_DURATION = 0.45f * S;
    static constexpr float BOOSTER_SEQUENCE_DICEKING_ANIMATION_SHOWRESULT_DURATION = 0.55f * S;
    // A share of the result phase, not of the whole sequence: 0.3 * 1.375 = 0.4125 seconds. Adding
    // it to the other two would overrun the 2.5 seconds.
    static constexpr float BOOSTER_SEQUENCE_DICEKING_ANIMATION_SCREWTRAILVFX_DURATION =
        0.3f * BOOSTER_SEQUENCE_DICEKING_ANIMATION_SHOWRESULT_DURATION;
    // Phases of 1.125, 0.875 and 0.5 seconds.
    static constexpr float BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDSTART_DURATION = 0.45f * S;
    static constexpr float BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDEND_DURATION = 0.35f * S;
    static constexpr float BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDOUT_DURATION = 0.2f * S;
    // Phases of 0.625, 1.375 and 0.5 seconds.
    static constexpr float BOOSTER_SEQUENCE_KRAKEN_ANIMATION_SHOWOCTOPUS_DURATION = 0.25f * S;
    static constexpr float BOOSTER_SEQUENCE_KRAKEN_ANIMATION_MOVEOCTOPUSARM_DURATION = 0.55f * S;
    static constexpr float BOOSTER_SEQUENCE_KRAKEN_ANIMATION_GLOWOCTOPUSARM_DURATION = 0.2f * S;
    // A switch that moves there and back.
    static constexpr float BOARD_TILE_SWITCH_DOUBLE_MOVE_SEQUENCE_DURATION =
        2.0f * BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION;
    // Trail, shake and extra time together: 0.35 + 0.45 + 0.2 = 1.0 second.
    static constexpr float BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_DURATION =
        BOARD_SPECIAL_TILE_BLAST_THUNDER_TRAIL_VFX_DURATION +
        BOARD_SPECIAL_TILE_BLAST_THUNDER_SHAKE_VFX_DURATION +
        BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_EXTRA_DURATION;

    // How long a caught thunder tile's own effect runs before it blasts.
    static constexpr float CaughtThunderDelay() {
        // Leaves the trail and the shake: 1.0 - 0.2 = 0.8 seconds. The result is a rounded float,
        // so compare it with a tolerance rather than for equality with 0.8.
        return BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_DURATION -
               BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_EXTRA_DURATION;
    }
};
