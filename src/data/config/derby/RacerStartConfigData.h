#pragma once
// Where one racer of a scripted derby starts: the player takes the first setting of RacerType Player,
// each computer racer the setting of its own starting box.
#include <memory>

#include "data/config/derby/BoosterData.h"
#include "data/config/derby/DerbyEnums.h"
#include "framework/data/ZJsonFwd.h"

class RacerStartConfigData {
public:
    RacerStartConfigData() = default;
    RacerStartConfigData(::RacerType racerType, float horseStamina, int startingBoxPosition,
                         float totalDistanceTravelled, float totalElapsedDuration,
                         std::shared_ptr<const ::BoosterData> boosterData, int allowedMoveCountInARound);

    // Written by name.
    ::RacerType RacerType = ::RacerType::Player;
    float HorseStamina = 0;
    int StartingBoxPosition = 0;
    // Where the racer stands at the start.
    float TotalDistanceTravelled = 0;
    float TotalElapsedDuration = 0;
    // May be absent.
    std::shared_ptr<const ::BoosterData> BoosterData;
    // Moves the computer racer may make in each round; -1 means no such setting. A text that omits the
    // member gives 0, so a setting without a limit states -1.
    int AllowedMoveCountInARound = -1;
};

using RacerStartConfigDataPtr = std::shared_ptr<RacerStartConfigData>;

void to_json(framework::Json& j, const RacerStartConfigData& start);
// Built through the constructor: absent members give zero (and no booster).
void from_json(const framework::Json& j, RacerStartConfigData& start);
