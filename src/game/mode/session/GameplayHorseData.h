#pragma once
// A racer's horse during a derby: which horse it is and looks like, its name, its stamina (carrot
// condition) and form as they drain in the race, the carrots the derby's whole distance costs it, its own
// travel record (the race rewrites the distance as the stamina drains) and the two multipliers its ratings
// give: one on the travel of every blasted tile, one on its base pace.
#include <memory>
#include <string>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/asset/TravelData.h"
#include "data/config/horse/HorseEnums.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

class GameplayHorseData {
public:
    // An empty name gives the horse's default name; an empty look gives its own.
    GameplayHorseData(std::string name, std::string appearanceId, float stamina, int carrotConsume,
                      std::shared_ptr<::TravelData> travelData,
                      std::shared_ptr<const HorseScriptableConfigData> configData);
    GameplayHorseData(const GameplayHorseData&) = delete;
    GameplayHorseData& operator=(const GameplayHorseData&) = delete;

    // Both raised on every set, every frame while a race runs, so they stay silent without followers.
    framework::ZEvent<GameplayHorseData*, const framework::ZEventArgs&> StaminaUpdatedEvent;
    framework::ZEvent<GameplayHorseData*, const framework::ZEventArgs&> HorseStatusUpdatedEvent;
    std::string Id;
    std::string AppearanceId;
    std::string Name;
    // 0 to 100.
    float Stamina;
    int CarrotConsume;
    HorseStatusType HorseStatus;
    std::shared_ptr<::TravelData> TravelData;
    float MatchMultiplier = 1;
    float PaceMultiplier = 1;
    const std::shared_ptr<const HorseScriptableConfigData> ConfigData;

    void SetStamina(float stamina) {
        Stamina = stamina;
        StaminaUpdatedEvent.Raise(this, framework::ZEventArgs{});
    }
    void SetHorseStatus(HorseStatusType horseStatus) {
        HorseStatus = horseStatus;
        HorseStatusUpdatedEvent.Raise(this, framework::ZEventArgs{});
    }
    void SetTravelData(std::shared_ptr<::TravelData> travelData) { TravelData = std::move(travelData); }

    // The value of the horse's statistic of that kind, or none.
    static const HorseStatisticsData* FindStatistic(const HorseScriptableConfigData& horse,
                                                    HorseStatType type);
};

using GameplayHorseDataPtr = std::shared_ptr<GameplayHorseData>;
