/*
 * Converts a booster plan to and from JSON across its four nested levels: plan, derby mode, round
 * and roll range. Each level handles its own fields and hands its child list to ConfigJson. The
 * keys are plain strings repeated in each to_json and from_json pair, so a renamed key has to
 * change in both.
 */
#include "data/config/ai/AIBoosterUseConfigData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const AIRoundBasedBoosterUseRollConfigData& roll) {
    j = Json::object();
    j["Id"] = roll.Id;
    j["LowerRollCount"] = roll.LowerRollCount;
    j["HigherRollCount"] = roll.HigherRollCount;
}

void from_json(const Json& j, AIRoundBasedBoosterUseRollConfigData& roll) {
    ZJson::RequireObject(j, "AIRoundBasedBoosterUseRollConfigData");
    // The whole record is replaced, so nothing roll held before survives. An entry that gives
    // LowerRollCount 2 and leaves out HigherRollCount becomes 2 to 0, a reversed range that
    // AIConfigDataRepository reports on load.
    roll = AIRoundBasedBoosterUseRollConfigData(ZJson::ReadOr(j, "Id", std::string()),
                                                ZJson::ReadOr(j, "LowerRollCount", 0),
                                                ZJson::ReadOr(j, "HigherRollCount", 0));
}

void to_json(Json& j, const AIRoundBasedBoosterUseConfigData& round) {
    j = Json::object();
    j["Id"] = round.Id;
    j["BoosterUseRollConfigDataList"] = ConfigJson::WriteAll(round.BoosterUseRollConfigDataList);
}

void from_json(const Json& j, AIRoundBasedBoosterUseConfigData& round) {
    ZJson::RequireObject(j, "AIRoundBasedBoosterUseConfigData");
    // The children are read into a local list first, so an exception while reading them leaves
    // round as it was.
    std::vector<std::shared_ptr<AIRoundBasedBoosterUseRollConfigData>> rolls;
    ConfigJson::ReadRecords(j, "BoosterUseRollConfigDataList", rolls);
    round = AIRoundBasedBoosterUseConfigData(ZJson::ReadOr(j, "Id", std::string()), std::move(rolls));
}

void to_json(Json& j, const AIDerbyBasedBoosterUseConfigData& derby) {
    j = Json::object();
    j["DerbyMode"] = ZJson::ByNumber(derby.DerbyMode);
    j["AIRoundBasedBoosterUseConfigDataList"] =
        ConfigJson::WriteAll(derby.AIRoundBasedBoosterUseConfigDataList);
}

void from_json(const Json& j, AIDerbyBasedBoosterUseConfigData& derby) {
    ZJson::RequireObject(j, "AIDerbyBasedBoosterUseConfigData");
    std::vector<std::shared_ptr<AIRoundBasedBoosterUseConfigData>> rounds;
    ConfigJson::ReadRecords(j, "AIRoundBasedBoosterUseConfigDataList", rounds);
    derby =
        AIDerbyBasedBoosterUseConfigData(ZJson::ReadOr(j, "DerbyMode", DerbyMode::Sprint), std::move(rounds));
}

void to_json(Json& j, const AIBoosterUseConfigData& plan) {
    j = Json::object();
    j["Id"] = plan.Id;
    // By number here, while AINormalModeConfigData writes the same enum by name; the two records
    // do not share one format.
    j["Difficulty"] = ZJson::ByNumber(plan.Difficulty);
    j["AIDerbyBasedBoosterUseConfigDataList"] =
        ConfigJson::WriteAll(plan.AIDerbyBasedBoosterUseConfigDataList);
}

void from_json(const Json& j, AIBoosterUseConfigData& plan) {
    ZJson::RequireObject(j, "AIBoosterUseConfigData");
    std::vector<AIDerbyBasedBoosterUseConfigDataPtr> derbies;
    ConfigJson::ReadRecords(j, "AIDerbyBasedBoosterUseConfigDataList", derbies);
    plan = AIBoosterUseConfigData(ZJson::ReadOr(j, "Id", std::string()),
                                  ZJson::ReadOr(j, "Difficulty", Difficulty::VeryEasy), std::move(derbies));
}
