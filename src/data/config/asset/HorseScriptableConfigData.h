#pragma once
// One authored horse kind: its identity, class and rarity, pictures, pace, carrot costs and statistics.
#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/TravelData.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/config/horse/HorseEnums.h"
#include "framework/data/ZJsonFwd.h"

// The carrots one derby mode costs the horse, at multiplier one.
struct HorseCarrotConsumeData {
    ::DerbyMode DerbyMode = ::DerbyMode::Sprint;
    int CarrotConsume = 0;
};

struct HorseStatisticsData {
    HorseStatType StatType = HorseStatType::Speed;
    int Value = 0;
};

class HorseScriptableConfigData {
public:
    // Saved horses, computer racers and store deals refer to it.
    std::string Id;
    // The name a horse gets when it joins the player's collection; also its skin in the horse views.
    std::string DefaultName;
    // The starting horse.
    bool IsDefault = false;
    ::HorseClass HorseClass = ::HorseClass::Class1;
    ::Rarity Rarity = ::Rarity::Common;
    // Sprite asset names.
    std::string HorseSpriteSmall;
    std::string HorseSpriteLarge;
    // Its TotalDuration is the duration the race gives this horse's travel.
    TravelData HorseTravelData;
    // One entry per derby mode.
    std::vector<::HorseCarrotConsumeData> HorseCarrotConsumeData;
    int HorseOverallRating = 0;
    std::vector<HorseStatisticsData> HorseStatisticsDataList;
};

using HorseScriptableConfigDataPtr = std::shared_ptr<HorseScriptableConfigData>;

void to_json(framework::Json& j, const HorseCarrotConsumeData& consume);
void from_json(const framework::Json& j, HorseCarrotConsumeData& consume);
void to_json(framework::Json& j, const HorseStatisticsData& statistics);
void from_json(const framework::Json& j, HorseStatisticsData& statistics);
void to_json(framework::Json& j, const HorseScriptableConfigData& horse);
void from_json(const framework::Json& j, HorseScriptableConfigData& horse);
