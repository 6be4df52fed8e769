#pragma once
// The computer racers' horses as the derby looks them up in the game's tables, and the horse of a racer
// without a table entry.
#include <string>
#include <utility>
#include <vector>

#include "data/config/Config.h"
#include "data/config/MinMaxComponent.h"
#include "data/config/derby/DerbyEnums.h"

struct DerbySetupConstants {
    // The horse a computer racer without a table entry races on and looks like.
    static inline const std::string DefaultAIHorseId = "id_horse_prince";

    // The stat horse's id for a difficulty, or the default horse.
    static const std::string& GetAIStatHorseId(Difficulty difficulty) {
        for (const auto& [d, id] : Config::AIDifficultyStatConfig)
            if (d == difficulty)
                return id;
        return DefaultAIHorseId;
    }
    // The look list of a difficulty, or none.
    static const std::vector<std::string>* GetAIAppearanceIdList(Difficulty difficulty) {
        for (const auto& [d, ids] : Config::AIAppearanceConfig)
            if (d == difficulty)
                return &ids;
        return nullptr;
    }
};
