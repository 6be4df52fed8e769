/*
 * Changes a booster's stock and converts the item to and from JSON. A record read back is a plain
 * item without a configuration link, so UpdateConfigData has to run before ConfigData can be used.
 */
#include "data/save/booster/BoosterItemData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
// The sum arrives in 64 bits, so 2147483647 + 1 ends at 2147483647 instead of overflowing.
int Clamp32(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

BoosterItemData::BoosterItemData(std::string id, ::BoosterType boosterType, int count, bool isUnlocked,
                                 std::shared_ptr<const BoosterConfigData> configData)
    : Id(std::move(id)),
      BoosterType(boosterType),
      Count(count),
      IsUnlocked(isUnlocked),
      ConfigData(std::move(configData)) {}

// A typed item has a second ConfigData that hides this one; the hook refreshes it, otherwise the
// two links would disagree.
void BoosterItemData::UpdateConfigData(std::shared_ptr<const BoosterConfigData> config) {
    ConfigData = config;
    OnUpdateConfigData(config);
}

void BoosterItemData::IncreaseCount(int count) {
    Count = Clamp32(std::int64_t{Count} + count);
}

void BoosterItemData::DecreaseCount(int count) {
    // A stock of 2 less 5 gives -3, stored as 0.
    Count = std::max(0, Clamp32(std::int64_t{Count} - count));
}

void BoosterItemData::UpdateCount(int count) {
    Count = std::max(0, count);
}

void BoosterItemData::ToJson(Json& j) const {
    // An object passed in keeps its other keys.
    if (!j.is_object())
        j = Json::object();
    j["Id"] = Id;
    j["BoosterType"] = ZJson::ByName(BoosterType);
    j["Count"] = Count;
    j["IsUnlocked"] = IsUnlocked;
}

std::shared_ptr<BoosterItemData> BoosterItemData::FromJson(const Json& j) {
    ZJson::RequireObject(j, "BoosterItemData");
    return std::make_shared<BoosterItemData>(
        ZJson::ReadOr(j, "Id", std::string()), ZJson::ReadOr(j, "BoosterType", ::BoosterType::Firecrackers),
        ZJson::ReadOr(j, "Count", 0), ZJson::ReadOr(j, "IsUnlocked", false), nullptr);
}

void to_json(Json& j, const BoosterItemData& item) {
    item.ToJson(j);
}
