/*
 * Converts a difficulty mix to and from JSON; a mix without a table is written with null, and
 * reading null leaves the table unset.
 */
#include "data/config/derby/DerbyDifficultyAIConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const DerbyDifficultyAIConfigData& mix) {
    j = Json::object();
    j["Id"] = mix.Id;
    j["DifficultyAICount"] = mix.DifficultyAICount ? ZJson::WriteMap(*mix.DifficultyAICount) : Json(nullptr);
}

void from_json(const Json& j, DerbyDifficultyAIConfigData& mix) {
    ZJson::RequireObject(j, "DerbyDifficultyAIConfigData");
    ZJson::Read(j, "Id", mix.Id);
    if (const Json* counts = ZJson::Find(j, "DifficultyAICount"); counts && !counts->is_null()) {
        // Restates a failure with the member's name in front, so a bad key or count can be traced
        // to this table.
        try {
            mix.DifficultyAICount = ZJson::ReadMap<Difficulty, int>(*counts);
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"DifficultyAICount\": ") + e.what());
        }
    }
}
