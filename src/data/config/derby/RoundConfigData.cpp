/*
 * Builds the three kinds of round from JSON and writes them back. Each FromJson reads the shared
 * members into one argument record, constructs its own kind, and then fills in the rewards, which
 * the constructors do not take. Writing runs through the virtual ToJson, where a derived round
 * lets the base write first and then adds its own member. The kind of a derived round comes from
 * its class, not from the text.
 */
#include "data/config/derby/RoundConfigData.h"

#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;
using framework::ZJson;

namespace {
// The constructor's parameters, each from the member of the same name.
struct RoundArgs {
    std::string id;
    // The plain values start out defined, so a read that leaves one untouched does not pass on an
    // indeterminate value.
    RoundType roundType = RoundType::Default;
    float wait = 0;
    int racerCount = 0;
    int raceDistance = 0;
    std::vector<PlayLimitConfigDataPtr> limits;
};

// Shared by the three FromJson functions, so a member added to every round is read in one place.
// The what text is the name of the class being read, passed to the object check.
RoundArgs ReadArgs(const Json& j, const char* what) {
    ZJson::RequireObject(j, what);
    RoundArgs a;
    ZJson::Read(j, "Id", a.id);
    ZJson::Read(j, "RoundType", a.roundType);
    ZJson::Read(j, "WaitDurationForRoundStart", a.wait);
    ZJson::Read(j, "RacerCount", a.racerCount);
    ZJson::Read(j, "RaceDistance", a.raceDistance);
    // Limits come in several kinds, so the converter creates the list's records instead of a plain
    // read.
    JsonSubtypeHelper::PlayLimitConfigDataConverter().ReadList(j, "PlayLimitConfigDataList", a.limits);
    return a;
}
}  // namespace

RoundConfigData::RoundConfigData(std::string id, ::RoundType roundType, float waitDurationForRoundStart,
                                 int racerCount, int raceDistance,
                                 std::vector<PlayLimitConfigDataPtr> playLimitConfigDataList)
    : Id(std::move(id)),
      RoundType(roundType),
      WaitDurationForRoundStart(waitDurationForRoundStart),
      RacerCount(racerCount),
      RaceDistance(raceDistance),
      PlayLimitConfigDataList(std::move(playLimitConfigDataList)) {}

// Holds what is set after construction. Each FromJson must call it, otherwise the round comes out
// without its rewards.
void RoundConfigData::ReadSettable(const Json& j) {
    JsonSubtypeHelper::RewardDataConverter().ReadList(j, "RewardDataList", RewardDataList);
}

void RoundConfigData::ToJson(Json& j) const {
    // Keeps an object that already has members and replaces anything else, so indexing by name
    // below is valid.
    if (!j.is_object())
        j = Json::object();
    j["Id"] = Id;
    j["RoundType"] = ZJson::ByName(RoundType);
    j["WaitDurationForRoundStart"] = WaitDurationForRoundStart;
    j["RacerCount"] = RacerCount;
    j["RaceDistance"] = RaceDistance;
    // Both lists hold pointers to base classes, so they go through the list writer rather than a
    // direct assignment.
    j["PlayLimitConfigDataList"] = ConfigJson::WriteAll(PlayLimitConfigDataList);
    j["RewardDataList"] = ConfigJson::WriteAll(RewardDataList);
}

std::shared_ptr<RoundConfigData> RoundConfigData::FromJson(const Json& j) {
    RoundArgs a = ReadArgs(j, "RoundConfigData");
    // The record is used up here: its id and limits are moved out, so the later step reads from
    // the JSON again and not from it.
    auto round = std::make_shared<RoundConfigData>(std::move(a.id), a.roundType, a.wait, a.racerCount,
                                                   a.raceDistance, std::move(a.limits));
    round->ReadSettable(j);
    return round;
}

void to_json(Json& j, const RoundConfigData& round) {
    // The virtual call makes a derived round write its extra member even when it is passed as a
    // RoundConfigData.
    round.ToJson(j);
}

// The round type argument is ignored and Elimination is passed to the base, so the stored type
// cannot disagree with the class.
EliminationRoundConfigData::EliminationRoundConfigData(
    std::string id, ::RoundType /*roundType*/, float waitDurationForRoundStart, int racerCount,
    int raceDistance, std::vector<PlayLimitConfigDataPtr> playLimitConfigDataList, int qualifiedRacerCount)
    : RoundConfigData(std::move(id), ::RoundType::Elimination, waitDurationForRoundStart, racerCount,
                      raceDistance, std::move(playLimitConfigDataList)),
      QualifiedRacerCount(qualifiedRacerCount) {}

void EliminationRoundConfigData::ToJson(Json& j) const {
    // The base call turns j into an object and fills in the shared members; the line after it adds
    // to that same object.
    RoundConfigData::ToJson(j);
    j["QualifiedRacerCount"] = QualifiedRacerCount;
}

std::shared_ptr<EliminationRoundConfigData> EliminationRoundConfigData::FromJson(const Json& j) {
    RoundArgs a = ReadArgs(j, "EliminationRoundConfigData");
    // A text whose RoundType says "Default" still gives an Elimination round here, because the
    // constructor drops that argument. A missing QualifiedRacerCount is taken as 0.
    auto round = std::make_shared<EliminationRoundConfigData>(
        std::move(a.id), a.roundType, a.wait, a.racerCount, a.raceDistance, std::move(a.limits),
        ZJson::ReadOr(j, "QualifiedRacerCount", 0));
    round->ReadSettable(j);
    return round;
}

// Takes the type argument to match the other rounds' parameter order, but stores Sprint whatever
// it says.
SprintRoundConfigData::SprintRoundConfigData(std::string id, ::RoundType /*roundType*/,
                                             float waitDurationForRoundStart, int racerCount,
                                             int raceDistance,
                                             std::vector<PlayLimitConfigDataPtr> playLimitConfigDataList,
                                             int lastChanceDuration)
    : RoundConfigData(std::move(id), ::RoundType::Sprint, waitDurationForRoundStart, racerCount, raceDistance,
                      std::move(playLimitConfigDataList)),
      LastChanceDuration(lastChanceDuration) {}

void SprintRoundConfigData::ToJson(Json& j) const {
    // As in the elimination round, the shared members come from the base, so a change there
    // reaches this kind too.
    RoundConfigData::ToJson(j);
    j["LastChanceDuration"] = LastChanceDuration;
}

std::shared_ptr<SprintRoundConfigData> SprintRoundConfigData::FromJson(const Json& j) {
    RoundArgs a = ReadArgs(j, "SprintRoundConfigData");
    // The moved id and limits are separate members of the record, so the order in which the
    // arguments are evaluated does not matter. Without LastChanceDuration the round gets 0.
    auto round = std::make_shared<SprintRoundConfigData>(std::move(a.id), a.roundType, a.wait, a.racerCount,
                                                         a.raceDistance, std::move(a.limits),
                                                         ZJson::ReadOr(j, "LastChanceDuration", 0));
    round->ReadSettable(j);
    return round;
}
