/*
 * Builds a derby from its parts and writes it back to JSON. The base constructor does the
 * deriving, so reading first gathers the parts into locals and then constructs, which puts a derby
 * from JSON under the same checks as one built in code. Writing goes in layers: the base fills in
 * the common members and the derived record adds its own. The theme, trophy and board links take
 * no part here and stay empty until they are injected.
 */
#include "data/config/derby/DerbyConfigData.h"

#include <limits>
#include <stdexcept>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;
using framework::ZJson;

DerbyConfigData::DerbyConfigData(std::string id, ::GameMode gameMode, ::DerbyMode derbyMode,
                                 ::EnvironmentType environmentType,
                                 std::vector<RacerStartConfigDataPtr> racerStartConfigDataList,
                                 int requiredOverallHorseRating,
                                 std::vector<HorseClass> allowedHorseClassList,
                                 std::vector<RoundConfigDataPtr> roundConfigDataList)
    : Id(std::move(id)),
      GameMode(gameMode),
      DerbyMode(derbyMode),
      EnvironmentType(environmentType),
      RequiredOverallHorseRating(requiredOverallHorseRating),
      AllowedHorseClassList(std::move(allowedHorseClassList)),
      RoundConfigDataList(std::move(roundConfigDataList)),
      RacerStartConfigDataList(std::move(racerStartConfigDataList)) {
    // Must come first, because back() on an empty vector is undefined. From here on the body uses
    // the members: the parameters, whose names differ only in the first letter's case, have been
    // moved from.
    if (RoundConfigDataList.empty())
        throw std::invalid_argument("Derby \"" + Id + "\" has no rounds");
    RewardDataList = RoundConfigDataList.back()->RewardDataList;
    // Summed in a wider type so that the range can be tested before narrowing: two rounds of
    // 2,000,000,000 give 4,000,000,000, above the int limit of 2,147,483,647, and throw. Zero or
    // negative distances pass here; the repository rejects them on injection.
    long long total = 0;
    for (const auto& round : RoundConfigDataList)
        total += round->RaceDistance;
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min())
        throw std::invalid_argument("Derby \"" + Id + "\": the total race distance is out of range");
    TotalRaceDistance = static_cast<int>(total);
}

void DerbyConfigData::ToJson(Json& j) const {
    // An object passed in keeps the members it already has; anything else is replaced by an empty
    // object.
    if (!j.is_object())
        j = Json::object();
    j["Id"] = Id;
    j["GameMode"] = ZJson::ByName(GameMode);
    j["DerbyMode"] = ZJson::ByName(DerbyMode);
    j["EnvironmentType"] = ZJson::ByName(EnvironmentType);
    j["RequiredOverallHorseRating"] = RequiredOverallHorseRating;
    j["AllowedHorseClassList"] = ZJson::ByNumber(AllowedHorseClassList);
    j["RoundConfigDataList"] = ConfigJson::WriteAll(RoundConfigDataList);
    j["RewardDataList"] = ConfigJson::WriteAll(RewardDataList);
    j["RacerStartConfigDataList"] = ConfigJson::WriteAll(RacerStartConfigDataList);
}

void to_json(Json& j, const DerbyConfigData& derby) {
    // The call is virtual, so a derby written through a base reference still gets its derived
    // members, such as BoardId.
    derby.ToJson(j);
}

NormalModeDerbyConfigData::NormalModeDerbyConfigData(
    std::string id, ::DerbyMode derbyMode, ::EnvironmentType environmentType,
    std::vector<RacerStartConfigDataPtr> racerStartConfigDataList, int requiredOverallHorseRating,
    std::vector<HorseClass> allowedHorseClassList, std::vector<RoundConfigDataPtr> roundConfigDataList,
    std::string boardId)
    : DerbyConfigData(std::move(id), ::GameMode::Normal, derbyMode, environmentType,
                      std::move(racerStartConfigDataList), requiredOverallHorseRating,
                      std::move(allowedHorseClassList), std::move(roundConfigDataList)),
      BoardId(std::move(boardId)) {}

void NormalModeDerbyConfigData::ToJson(Json& j) const {
    // The base goes first: it may replace j with a new object, which would drop a BoardId written
    // earlier.
    DerbyConfigData::ToJson(j);
    j["BoardId"] = BoardId;
}

std::shared_ptr<NormalModeDerbyConfigData> NormalModeDerbyConfigData::FromJson(const Json& j) {
    ZJson::RequireObject(j, "NormalModeDerbyConfigData");
    std::vector<RacerStartConfigDataPtr> starts;
    ConfigJson::ReadRecords(j, "RacerStartConfigDataList", starts);
    // If no rounds are read, the list stays empty and the constructor throws, so such a derby
    // never comes into being.
    std::vector<RoundConfigDataPtr> rounds;
    JsonSubtypeHelper::RoundConfigDataConverter().ReadList(j, "RoundConfigDataList", rounds);
    return std::make_shared<NormalModeDerbyConfigData>(
        ZJson::ReadOr(j, "Id", std::string()), ZJson::ReadOr(j, "DerbyMode", DerbyMode::Sprint),
        ZJson::ReadOr(j, "EnvironmentType", EnvironmentType::Day), std::move(starts),
        ZJson::ReadOr(j, "RequiredOverallHorseRating", 0),
        ZJson::ReadOr(j, "AllowedHorseClassList", std::vector<HorseClass>()), std::move(rounds),
        ZJson::ReadOr(j, "BoardId", std::string()));
}
