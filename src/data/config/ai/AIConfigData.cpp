/*
 * Builds, saves and queries the computer racers. Fields shared by the family are written by the
 * base class, and the normal-mode class adds its difficulty and its bands. Questions about blast
 * length or boosters take the player's derby count, pick one band through GetDerbyBasedConfigData
 * and answer from that band. Questions about booster rounds instead search the plan list, which
 * stays empty until InjectAIDerbyBasedBoosterUseConfigDataList fills it after reading.
 */
#include "data/config/ai/AIConfigData.h"

#include "data/config/json/ConfigJson.h"
#include "framework/core/ZExtensions.h"

using framework::Json;
using framework::ZJson;

AIConfigData::AIConfigData(std::string id, ::GameMode gameMode, std::string horseId,
                           MinMaxComponent inputDurationRollLimit, MinMaxComponent possibleStaminaGap)
    : Id(std::move(id)),
      GameMode(gameMode),
      HorseId(std::move(horseId)),
      InputDurationRollLimit(inputDurationRollLimit),
      PossibleStaminaGap(possibleStaminaGap) {}

void AIConfigData::ToJson(Json& j) const {
    // An object that already has keys is kept, so the caller or a derived class can share it;
    // anything else, such as a fresh null value, is replaced by an empty object.
    if (!j.is_object())
        j = Json::object();
    j["Id"] = Id;
    j["GameMode"] = ZJson::ByName(GameMode);
    j["HorseId"] = HorseId;
    j["InputDurationRollLimit"] = InputDurationRollLimit;
    j["PossibleStaminaGap"] = PossibleStaminaGap;
}

// Goes through the virtual ToJson, so a racer held by a base pointer is still written with the
// fields of its real type.
void to_json(Json& j, const AIConfigData& racer) {
    racer.ToJson(j);
}

AIDerbyBasedConfigData::AIDerbyBasedConfigData(int lowerDerbyNumber, int higherDerbyNumber,
                                               MinMaxComponent blastLengthRollLimitWhileBehindOfPlayer,
                                               MinMaxComponent blastLengthRollLimitWhileInFrontOfPlayer,
                                               std::vector<::BoosterType> allowedBoosterTypeList)
    : LowerDerbyNumber(lowerDerbyNumber),
      HigherDerbyNumber(higherDerbyNumber),
      BlastLengthRollLimitWhileBehindOfPlayer(blastLengthRollLimitWhileBehindOfPlayer),
      BlastLengthRollLimitWhileInFrontOfPlayer(blastLengthRollLimitWhileInFrontOfPlayer),
      AllowedBoosterTypeList(std::move(allowedBoosterTypeList)) {}

void to_json(Json& j, const AIDerbyBasedConfigData& band) {
    j = Json::object();
    j["LowerDerbyNumber"] = band.LowerDerbyNumber;
    j["HigherDerbyNumber"] = band.HigherDerbyNumber;
    j["BlastLengthRollLimitWhileBehindOfPlayer"] = band.BlastLengthRollLimitWhileBehindOfPlayer;
    j["BlastLengthRollLimitWhileInFrontOfPlayer"] = band.BlastLengthRollLimitWhileInFrontOfPlayer;
    j["AllowedBoosterTypeList"] = ZJson::ByNumber(band.AllowedBoosterTypeList);
}

void from_json(const Json& j, AIDerbyBasedConfigData& band) {
    ZJson::RequireObject(j, "AIDerbyBasedConfigData");
    band = AIDerbyBasedConfigData(
        ZJson::ReadOr(j, "LowerDerbyNumber", 0), ZJson::ReadOr(j, "HigherDerbyNumber", 0),
        ZJson::ReadOr(j, "BlastLengthRollLimitWhileBehindOfPlayer", MinMaxComponent()),
        ZJson::ReadOr(j, "BlastLengthRollLimitWhileInFrontOfPlayer", MinMaxComponent()),
        ZJson::ReadOr(j, "AllowedBoosterTypeList", std::vector<BoosterType>()));
}

// The mode is not a parameter: it is fixed to Normal, and AIConfigDataRepository relies on that
// value when it casts a racer down to this type.
AINormalModeConfigData::AINormalModeConfigData(
    std::string id, std::string horseId, MinMaxComponent inputDurationRollLimit,
    MinMaxComponent possibleStaminaGap, ::Difficulty difficulty,
    std::vector<AIDerbyBasedConfigDataPtr> aiDerbyBasedConfigDataList)
    : AIConfigData(std::move(id), ::GameMode::Normal, std::move(horseId), inputDurationRollLimit,
                   possibleStaminaGap),
      Difficulty(difficulty),
      AIDerbyBasedConfigDataList(std::move(aiDerbyBasedConfigDataList)) {}

// Works on list order, not on sorted numbers, so the bands should be listed in ascending order.
// With bands 1 to 5, 8 to 10 and 11 to 20, count 0 gives the first band, 9 the second and 30 the
// last. Count 7 falls in the gap and also gives the last band, 11 to 20, not a neighbouring one.
// The pointer belongs to the racer's list and must not outlive it.
const AIDerbyBasedConfigData* AINormalModeConfigData::GetDerbyBasedConfigData(int derbyCount) const {
    if (AIDerbyBasedConfigDataList.empty())
        return nullptr;
    const auto& first = *AIDerbyBasedConfigDataList.front();
    if (derbyCount < first.LowerDerbyNumber)
        return &first;
    // Both ends count as inside, so where two bands overlap the earlier one in the list wins.
    for (const auto& band : AIDerbyBasedConfigDataList)
        if (band->LowerDerbyNumber <= derbyCount && derbyCount <= band->HigherDerbyNumber)
            return band.get();
    return AIDerbyBasedConfigDataList.back().get();
}

MinMaxComponent AINormalModeConfigData::GetBlastLengthRollLimitWhileBehindOfPlayer(int derbyCount) const {
    const auto* band = GetDerbyBasedConfigData(derbyCount);
    // A racer without bands gets a default MinMaxComponent instead of a null access.
    return band ? band->BlastLengthRollLimitWhileBehindOfPlayer : MinMaxComponent();
}

MinMaxComponent AINormalModeConfigData::GetBlastLengthRollLimitWhileInFrontOfPlayer(int derbyCount) const {
    const auto* band = GetDerbyBasedConfigData(derbyCount);
    return band ? band->BlastLengthRollLimitWhileInFrontOfPlayer : MinMaxComponent();
}

::BoosterType AINormalModeConfigData::GetRandomAllowedBoosterType(int derbyCount) const {
    // The null case here is a racer with no bands at all, which is separate from a band whose list
    // of allowed boosters is empty.
    const auto* band = GetDerbyBasedConfigData(derbyCount);
    return band ? framework::ZExtensions::GetRandomItem(band->AllowedBoosterTypeList)
                : ::BoosterType::Firecrackers;
}

// Null means that no plan entry has this mode, while a pointer to an empty list means that the
// mode is planned without rounds. The pointer leads into the linked plan, so it should not be kept
// after another plan list is injected.
const std::vector<std::shared_ptr<AIRoundBasedBoosterUseConfigData>>*
AINormalModeConfigData::GetAIRoundBasedBoosterUseConfigDataList(::DerbyMode derbyMode) const {
    for (const auto& plan : AIDerbyBasedBoosterUseConfigDataList)
        if (plan->DerbyMode == derbyMode)
            return &plan->AIRoundBasedBoosterUseConfigDataList;
    return nullptr;
}

// Narrows by mode first, then by round. Only the first entry of the mode is searched, so a round
// listed under a second entry of the same mode is not found. The result shares ownership of the
// round.
std::shared_ptr<const AIRoundBasedBoosterUseConfigData>
AINormalModeConfigData::GetAIRoundBasedBoosterUseConfigData(::DerbyMode derbyMode,
                                                            const std::string& roundId) const {
    const auto* rounds = GetAIRoundBasedBoosterUseConfigDataList(derbyMode);
    if (!rounds)
        return nullptr;
    for (const auto& round : *rounds)
        if (round->Id == roundId)
            return round;
    return nullptr;
}

void AINormalModeConfigData::ToJson(Json& j) const {
    // Comes first because it makes sure j is an object before the normal-mode keys are added.
    AIConfigData::ToJson(j);
    j["Difficulty"] = ZJson::ByName(Difficulty);
    j["AIDerbyBasedConfigDataList"] = ConfigJson::WriteAll(AIDerbyBasedConfigDataList);
}

// GameMode is not read here, since the constructor sets it. The booster plan is not read either
// and has to be linked afterwards.
std::shared_ptr<AINormalModeConfigData> AINormalModeConfigData::FromJson(const Json& j) {
    ZJson::RequireObject(j, "AINormalModeConfigData");
    std::vector<AIDerbyBasedConfigDataPtr> bands;
    ConfigJson::ReadRecords(j, "AIDerbyBasedConfigDataList", bands);
    return std::make_shared<AINormalModeConfigData>(
        ZJson::ReadOr(j, "Id", std::string()), ZJson::ReadOr(j, "HorseId", std::string()),
        ZJson::ReadOr(j, "InputDurationRollLimit", MinMaxComponent()),
        ZJson::ReadOr(j, "PossibleStaminaGap", MinMaxComponent()),
        ZJson::ReadOr(j, "Difficulty", Difficulty::VeryEasy), std::move(bands));
}
