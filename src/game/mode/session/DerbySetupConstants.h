#pragma once
// The horse formula ranges and the computer racers' horse tables the derby reads. They are the same
// numbers as the game's start-up constants; the game mode keeps its own copy because it sits below
// start-up and may not reach up to it.
#include <string>
#include <utility>
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "data/config/derby/DerbyEnums.h"

struct DerbySetupConstants {
    // Statistic ranges onto multiplier ranges.
    static constexpr MinMaxComponent HorseAccelerationConstants{20, 100};
    static constexpr MinMaxComponent HorseMatchMultiplierConstants{1, 1.3f};
    static constexpr MinMaxComponent HorseSpeedConstants{15, 100};
    static constexpr MinMaxComponent HorsePaceMultiplierConstants{1, 1.2f};
    // Stamina onto the distance a horse covers in its travel duration.
    static constexpr MinMaxComponent HorseStaminaConstants{0, 100};
    static constexpr MinMaxComponent HorseDefaultPaceConstants{6, 14};

    // The horse a computer racer without a table entry races on and looks like.
    static inline const std::string DefaultAIHorseId = "id_horse_prince";

    // The horse whose statistics a computer racer of each difficulty uses.
    static inline const std::vector<std::pair<Difficulty, std::string>> AIDifficultyStatConfig = {
        {Difficulty::VeryEasy, "id_horse_horsie"},
        {Difficulty::Easy, "id_horse_beauty"},
        {Difficulty::Normal, "id_horse_trigger"},
        {Difficulty::Hard, "id_horse_midnight"},
        {Difficulty::VeryHard, "id_horse_mustang"}};

    // The horses whose looks a computer racer of each difficulty may take.
    static inline const std::vector<std::pair<Difficulty, std::vector<std::string>>> AIAppearanceConfig = {
        {Difficulty::VeryEasy,
         {"id_horse_horsie", "id_horse_prince", "id_horse_beauty", "id_horse_silver", "id_horse_trigger",
          "id_horse_zenyatta", "id_horse_fury", "id_horse_midnight", "id_horse_kelso", "id_horse_eclipse",
          "id_horse_mustang"}},
        {Difficulty::Easy,
         {"id_horse_horsie", "id_horse_prince", "id_horse_beauty", "id_horse_silver", "id_horse_trigger",
          "id_horse_zenyatta", "id_horse_fury", "id_horse_midnight", "id_horse_kelso", "id_horse_eclipse",
          "id_horse_mustang"}},
        {Difficulty::Normal,
         {"id_horse_silver", "id_horse_trigger", "id_horse_zenyatta", "id_horse_fury", "id_horse_midnight",
          "id_horse_kelso", "id_horse_eclipse", "id_horse_mustang", "id_horse_stallion", "id_horse_king",
          "id_horse_equinox", "id_horse_secretariat"}},
        {Difficulty::Hard,
         {"id_horse_midnight", "id_horse_kelso", "id_horse_eclipse", "id_horse_mustang", "id_horse_stallion",
          "id_horse_king", "id_horse_equinox", "id_horse_secretariat"}},
        {Difficulty::VeryHard, {"id_horse_king", "id_horse_equinox", "id_horse_secretariat"}}};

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
