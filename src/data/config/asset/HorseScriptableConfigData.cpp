/*
 * Converts horse records to and from JSON through to_json and from_json overloads that the JSON
 * library finds by argument type. The horse converters rely on the two smaller pairs for list
 * elements and on TravelData's pair for the nested travel object. Each writer and its reader spell
 * out the same keys by hand, so a renamed or added field has to be changed in both.
 */
#include "data/config/asset/HorseScriptableConfigData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const HorseCarrotConsumeData& consume) {
    j = Json::object();
    // Wrapped in ZJson::ByName because the library's default for an enum is its underlying number,
    // which would change meaning if the enumerators were reordered.
    j["DerbyMode"] = ZJson::ByName(consume.DerbyMode);
    j["CarrotConsume"] = consume.CarrotConsume;
}

void from_json(const Json& j, HorseCarrotConsumeData& consume) {
    ZJson::RequireObject(j, "HorseCarrotConsumeData");
    ZJson::Read(j, "DerbyMode", consume.DerbyMode);
    ZJson::Read(j, "CarrotConsume", consume.CarrotConsume);
}

void to_json(Json& j, const HorseStatisticsData& statistics) {
    j = Json::object();
    j["StatType"] = ZJson::ByName(statistics.StatType);
    j["Value"] = statistics.Value;
}

void from_json(const Json& j, HorseStatisticsData& statistics) {
    ZJson::RequireObject(j, "HorseStatisticsData");
    ZJson::Read(j, "StatType", statistics.StatType);
    ZJson::Read(j, "Value", statistics.Value);
}

void to_json(Json& j, const HorseScriptableConfigData& horse) {
    j = Json::object();
    j["Id"] = horse.Id;
    j["DefaultName"] = horse.DefaultName;
    j["IsDefault"] = horse.IsDefault;
    j["HorseClass"] = ZJson::ByName(horse.HorseClass);
    j["Rarity"] = ZJson::ByName(horse.Rarity);
    j["HorseSpriteSmall"] = horse.HorseSpriteSmall;
    j["HorseSpriteLarge"] = horse.HorseSpriteLarge;
    j["HorseTravelData"] = horse.HorseTravelData;
    j["HorseCarrotConsumeData"] = ConfigJson::WriteValues(horse.HorseCarrotConsumeData);
    j["HorseOverallRating"] = horse.HorseOverallRating;
    j["HorseStatisticsDataList"] = ConfigJson::WriteValues(horse.HorseStatisticsDataList);
}

// Fills the record in place, field by field, so an exception partway leaves the earlier fields
// already changed.
void from_json(const Json& j, HorseScriptableConfigData& horse) {
    ZJson::RequireObject(j, "HorseScriptableConfigData");
    ZJson::Read(j, "Id", horse.Id);
    ZJson::Read(j, "DefaultName", horse.DefaultName);
    ZJson::Read(j, "IsDefault", horse.IsDefault);
    ZJson::Read(j, "HorseClass", horse.HorseClass);
    ZJson::Read(j, "Rarity", horse.Rarity);
    ZJson::Read(j, "HorseSpriteSmall", horse.HorseSpriteSmall);
    ZJson::Read(j, "HorseSpriteLarge", horse.HorseSpriteLarge);
    ZJson::Read(j, "HorseTravelData", horse.HorseTravelData);
    ZJson::Read(j, "HorseCarrotConsumeData", horse.HorseCarrotConsumeData);
    ZJson::Read(j, "HorseOverallRating", horse.HorseOverallRating);
    ZJson::Read(j, "HorseStatisticsDataList", horse.HorseStatisticsDataList);
}
