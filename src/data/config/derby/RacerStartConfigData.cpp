/*
 * Converts a racer's start setting to and from JSON, with the booster as a nested record. Reading
 * gathers the values first and then builds a complete setting through the constructor, so nothing
 * of the previous one is mixed in.
 */
#include "data/config/derby/RacerStartConfigData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

RacerStartConfigData::RacerStartConfigData(::RacerType racerType, float horseStamina, int startingBoxPosition,
                                           float totalDistanceTravelled, float totalElapsedDuration,
                                           std::shared_ptr<const ::BoosterData> boosterData,
                                           int allowedMoveCountInARound)
    : RacerType(racerType),
      HorseStamina(horseStamina),
      StartingBoxPosition(startingBoxPosition),
      TotalDistanceTravelled(totalDistanceTravelled),
      TotalElapsedDuration(totalElapsedDuration),
      BoosterData(std::move(boosterData)),
      AllowedMoveCountInARound(allowedMoveCountInARound) {}

void to_json(Json& j, const RacerStartConfigData& start) {
    j = Json::object();
    j["RacerType"] = ZJson::ByName(start.RacerType);
    j["HorseStamina"] = start.HorseStamina;
    j["StartingBoxPosition"] = start.StartingBoxPosition;
    j["TotalDistanceTravelled"] = start.TotalDistanceTravelled;
    j["TotalElapsedDuration"] = start.TotalElapsedDuration;
    // The booster pointer may be null, so it is handed to the helper instead of being dereferenced
    // here.
    j["BoosterData"] = ConfigJson::Write(start.BoosterData);
    j["AllowedMoveCountInARound"] = start.AllowedMoveCountInARound;
}

void from_json(const Json& j, RacerStartConfigData& start) {
    ZJson::RequireObject(j, "RacerStartConfigData");
    // Read into a pointer to a modifiable record, then moved into the setting, which exposes it as
    // const.
    std::shared_ptr<BoosterData> booster;
    ConfigJson::ReadRecord(j, "BoosterData", booster);
    // The defaults stated here apply to omitted members, not those of the class: a default-built
    // setting has a move count of -1, one read without that member has 0. If a read throws, the
    // assignment is not reached and the old setting stays.
    start = RacerStartConfigData(
        ZJson::ReadOr(j, "RacerType", RacerType::Player), ZJson::ReadOr(j, "HorseStamina", 0.0f),
        ZJson::ReadOr(j, "StartingBoxPosition", 0), ZJson::ReadOr(j, "TotalDistanceTravelled", 0.0f),
        ZJson::ReadOr(j, "TotalElapsedDuration", 0.0f), std::move(booster),
        ZJson::ReadOr(j, "AllowedMoveCountInARound", 0));
}
