/*
 * Turns the store's group records to and from JSON. Each writer starts from a new object and puts
 * in the ids and settings but not the linked items, which StoreConfigDataRepository resolves from
 * the ids after loading. The readers ask for an object and fill the record member by member,
 * except for the bundle, which is built anew through its constructor.
 */
#include "data/config/store/StoreGroupConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const StoreDailyDealGroupConfigData& group) {
    j = Json::object();
    j["Index"] = group.Index;
    j["ActiveDuration"] = group.ActiveDuration;
    j["StoreItemConfigIdList"] = group.StoreItemConfigIdList;
    j["StoreItemConfigHorseClassList"] = ZJson::ByNumber(group.StoreItemConfigHorseClassList);
}

void from_json(const Json& j, StoreDailyDealGroupConfigData& group) {
    ZJson::RequireObject(j, "StoreDailyDealGroupConfigData");
    ZJson::Read(j, "Index", group.Index);
    ZJson::Read(j, "ActiveDuration", group.ActiveDuration);
    ZJson::Read(j, "StoreItemConfigIdList", group.StoreItemConfigIdList);
    ZJson::Read(j, "StoreItemConfigHorseClassList", group.StoreItemConfigHorseClassList);
}

// Has the members of the daily deal group apart from the horse classes.
void to_json(Json& j, const StoreDailyDealBundleGroupConfigData& group) {
    j = Json::object();
    j["Index"] = group.Index;
    j["ActiveDuration"] = group.ActiveDuration;
    j["StoreItemConfigIdList"] = group.StoreItemConfigIdList;
}

void from_json(const Json& j, StoreDailyDealBundleGroupConfigData& group) {
    ZJson::RequireObject(j, "StoreDailyDealBundleGroupConfigData");
    ZJson::Read(j, "Index", group.Index);
    ZJson::Read(j, "ActiveDuration", group.ActiveDuration);
    ZJson::Read(j, "StoreItemConfigIdList", group.StoreItemConfigIdList);
}

void to_json(Json& j, const StoreBoosterOfferGroupConfigData& group) {
    j = Json::object();
    j["ActiveDuration"] = group.ActiveDuration;
    j["StoreItemConfigIdList"] = group.StoreItemConfigIdList;
    // The two id lists stay separate in JSON. The joined list of all offers is not written, as it
    // is rebuilt from these two on load.
    j["StoreItemConfigIdListAfterTrophyTreeCompletes"] = group.StoreItemConfigIdListAfterTrophyTreeCompletes;
}

void from_json(const Json& j, StoreBoosterOfferGroupConfigData& group) {
    ZJson::RequireObject(j, "StoreBoosterOfferGroupConfigData");
    ZJson::Read(j, "ActiveDuration", group.ActiveDuration);
    ZJson::Read(j, "StoreItemConfigIdList", group.StoreItemConfigIdList);
    ZJson::Read(j, "StoreItemConfigIdListAfterTrophyTreeCompletes",
                group.StoreItemConfigIdListAfterTrophyTreeCompletes);
}

void to_json(Json& j, const StoreBundleConfigData& bundle) {
    j = Json::object();
    j["StoreBundleItemConfigIdList"] = bundle.StoreBundleItemConfigIdList;
}

void from_json(const Json& j, StoreBundleConfigData& bundle) {
    ZJson::RequireObject(j, "StoreBundleConfigData");
    // Replaces the whole record, not just its ids, so items linked into it earlier do not survive
    // a read. Without the member the id list is empty, which later links no items and reports
    // nothing.
    bundle =
        StoreBundleConfigData(ZJson::ReadOr(j, "StoreBundleItemConfigIdList", std::vector<std::string>()));
}
