#pragma once
// The horse formula ranges and the computer racers' horse tables the derby reads, from the game's shared
// tables, and the horse of a racer without a table entry.
#include <string>
#include <utility>
#include <vector>

#include "data/config/GameTables.h"
#include "data/config/MinMaxComponent.h"
#include "data/config/derby/DerbyEnums.h"

struct DerbySetupConstants {
    // Statistic ranges onto multiplier ranges; stamina onto the distance a horse covers in its travel
    // duration.
    static constexpr const auto& HorseAccelerationConstants = GameTables::HorseAccelerationConstants;
    static constexpr const auto& HorseMatchMultiplierConstants = GameTables::HorseMatchMultiplierConstants;
    static constexpr const auto& HorseSpeedConstants = GameTables::HorseSpeedConstants;
    static constexpr const auto& HorsePaceMultiplierConstants = GameTables::HorsePaceMultiplierConstants;
    static constexpr const auto& HorseStaminaConstants = GameTables::HorseStaminaConstants;
    static constexpr const auto& HorseDefaultPaceConstants = GameTables::HorseDefaultPaceConstants;

    // The horse a computer racer without a table entry races on and looks like.
    static inline const std::string DefaultAIHorseId = "id_horse_prince";

    // The horse whose statistics a computer racer of each difficulty uses, and the horses whose looks it
    // may take.
    static constexpr const auto& AIDifficultyStatConfig = GameTables::AIDifficultyStatConfig;
    static constexpr const auto& AIAppearanceConfig = GameTables::AIAppearanceConfig;

    // The stat horse's id for a difficulty, or the default horse.
    static const std::string& GetAIStatHorseId(Difficulty difficulty) {
        for (const auto& [d, id] : AIDifficultyStatConfig)
            if (d == difficulty)
                return id;
        return DefaultAIHorseId;
    }
    // The look list of a difficulty, or none.
    static const std::vector<std::string>* GetAIAppearanceIdList(Difficulty difficulty) {
        for (const auto& [d, ids] : AIAppearanceConfig)
            if (d == difficulty)
                return &ids;
        return nullptr;
    }
};
