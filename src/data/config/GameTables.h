#pragma once
// The fixed tables that the start-up constants, the derby set-up and the managers all read: the tuning
// ranges of the horse formulas, the computer racers' horses and the booster offer weights. They live
// here, below every reader, so there is one copy of each.
#include <string>
#include <utility>
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "data/config/StarRank.h"
#include "data/config/derby/DerbyEnums.h"

struct GameTables {
    // Horse formula ranges: the statistics' input ranges and the multipliers' output ranges.
    static constexpr MinMaxComponent HorseAccelerationConstants{20, 100};
    static constexpr MinMaxComponent HorseMatchMultiplierConstants{1, 1.3f};
    static constexpr MinMaxComponent HorseSpeedConstants{15, 100};
    static constexpr MinMaxComponent HorsePaceMultiplierConstants{1, 1.2f};
    // Stamina onto the distance a horse covers in its travel duration.
    static constexpr MinMaxComponent HorseStaminaConstants{0, 100};
    static constexpr MinMaxComponent HorseDefaultPaceConstants{6, 14};

    // The weight of each star rank in the booster offer draw; a rank not listed gets none.
    static inline const std::vector<std::pair<StarRank, int>> BoosterOfferRandomConfig = {
        {StarRank::Bronze, 3}, {StarRank::Silver, 3}, {StarRank::Gold, 3}, {StarRank::Diamond, 1}};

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
};
