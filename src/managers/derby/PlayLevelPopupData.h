#pragma once
// The record of the play-level popup: the derby on offer, the active horse that would run it and what
// the popup shows about entry (the carrot cost at the chosen multiplier, the lowest class allowed, the
// trophies that unlock the derby's mode).
#include <memory>

#include "data/config/derby/DerbyConfigData.h"
#include "data/config/horse/HorseEnums.h"
#include "data/save/horse/HorseItemData.h"
#include "data/save/trophy/TrophyData.h"
#include "framework/ui/ZPopupData.h"

class PlayLevelPopupData final : public framework::ZPopupData {
public:
    // Works out the carrot cost from the horse's consumption table and its carrot limit; 0 without a
    // horse, a derby or a carrot condition.
    PlayLevelPopupData(std::shared_ptr<HorseItemData> activeHorseItemData,
                       std::shared_ptr<const ::DerbyConfigData> derbyConfigData,
                       HorseClass lowestAllowedHorseClass, std::shared_ptr<::TrophyData> trophyData,
                       int gameModeUnlockTrophyCount, int derbyMultiplier);

    std::shared_ptr<HorseItemData> ActiveHorseItemData;
    std::shared_ptr<const ::DerbyConfigData> DerbyConfigData;
    HorseClass LowestAllowedHorseClass;
    std::shared_ptr<::TrophyData> TrophyData;
    int GameModeUnlockTrophyCount = 0;
    // The value 1, 2 or 3.
    int DerbyMultiplier = 1;
    int MultipliedHorseCarrotConsume = 0;
};
