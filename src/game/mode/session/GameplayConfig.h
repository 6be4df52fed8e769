#pragma once
// The fixed numbers of a derby in play, read by the derby's modules and the game scene's views. They fit
// the game scene's art and are not tuning data.
#include <array>

#include "game/mode/session/RoundInitialSpawnPointData.h"

struct GameplayConfig {
    // World units per race-distance unit.
    static constexpr float TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER = 0.15f;
    static constexpr int LIVESTANDING_GOTORESULTS_MAX_RACER_COUNT_FOR_SHOW = 3;
    static constexpr int GAME_END_PODIUM_MAX_RACER_COUNT_FOR_SHOW = 3;
    static constexpr int GAMEPLAY_PROGRESS_INFO_ELIMINATION_ALERT_DEFAULT_QUALIFIED_RACER_COUNT = 3;
    // Seconds without input before the hint hand shows.
    static constexpr float PLAYER_IDLE_DURATION_BEFORE_HAND_SHOW = 3.0f;
    // Seconds per step of the countdown before a round.
    static constexpr float ROUND_COUNTDOWN_DURATION_INTERVAL = 1.0f;

    // The racer layouts; only these racer counts can be raced.
    static constexpr std::array<RoundInitialSpawnPointData, 3> ROUND_INITIAL_SPAWN_POINT_DATA_LIST = {{
        {7, 95.93f, 4.71f, 0.74f, 0.242f, {187.7521f, 74.045f}, {1, 0.35f}, 1.07f},
        {5, 96.03f, 4.49f, 1.04f, 0.272f, {223.6615f, 88.2077f}, {1, 0.25f}, 1.07f},
        {3, 96.43f, 3.89f, 1.72f, 0.337f, {256.1004f, 101}, {1, 0.05f}, 1.22f},
    }};

    // Width of one repeat of each environment layer, in world units.
    static constexpr float RACE_ENVIRONMENT_SKY_HORIZONTAL_SIZE = 10.8f;
    static constexpr float RACE_ENVIRONMENT_CLOUD_HORIZONTAL_SIZE = 10.8f;
    static constexpr float RACE_ENVIRONMENT_LANDSCAPE_HORIZONTAL_SIZE = 10.8f;
    static constexpr float RACE_ENVIRONMENT_TRACK_HORIZONTAL_SIZE = 10.8f;
    static constexpr float RACE_ENVIRONMENT_STAR_HORIZONTAL_SIZE = 10.8f;
    static constexpr float RACE_ENVIRONMENT_CACTUS_HORIZONTAL_SIZE = 10.8f;
    static constexpr float RACE_ENVIRONMENT_SPECTATOR_AREA_HORIZONTAL_SIZE = 5.55f;
    static constexpr float RACE_ENVIRONMENT_MOON_HORIZONTAL_SIZE = 9.0f;
    static constexpr float RACE_ENVIRONMENT_SUN_HORIZONTAL_SIZE = 9.0f;

    // The first layout for that racer count; none for a count without one.
    static const RoundInitialSpawnPointData* GetRoundInitialSpawnPointData(int racerCount) {
        for (const auto& layout : ROUND_INITIAL_SPAWN_POINT_DATA_LIST)
            if (layout.RacerCount == racerCount)
                return &layout;
        return nullptr;
    }
};
