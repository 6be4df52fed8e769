/*
 * Converts a slot outcome to and from a JSON object; both functions must keep the same two keys,
 * or a written outcome would not read back.
 */
#include "data/config/tutorial/SlotReelData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const SlotReelData& reel) {
    j = Json::object();
    j["SlotReelTypeList"] = ZJson::ByNumber(reel.SlotReelTypeList);
    j["SlotResultType"] = ZJson::ByNumber(reel.SlotResultType);
}

void from_json(const Json& j, SlotReelData& reel) {
    ZJson::RequireObject(j, "SlotReelData");
    ZJson::Read(j, "SlotReelTypeList", reel.SlotReelTypeList);
    ZJson::Read(j, "SlotResultType", reel.SlotResultType);
}
