/*
 * Reads and writes the trophy road and, on load, turns each level's own count into a running
 * total. The totals go straight into the shared level records, so readers of the road find them
 * ready.
 */
#include "data/config/economy/TrophyConfigDataRepository.h"

#include <limits>

#include "data/config/ConfigValidation.h"
#include "data/config/json/ConfigJson.h"

using framework::Json;

void to_json(Json& j, const TrophyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["TrophyConfigData"] = ConfigJson::Write(c.TrophyConfigData);
}

void from_json(const Json& j, TrophyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecord(j, "TrophyConfigData", c.TrophyConfigData);
}

void TrophyConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    if (!collection->TrophyConfigData)
        check.Reject("Collection", collection->FileName, "TrophyConfigData is missing");
    // Must come before the loop, which dereferences the road.
    check.ThrowIfRejected();
    // Counts of 10, 20 and 30 give totals of 10, 30 and 60, and the road gets 60. The sum is a
    // long long so that leaving the int range is noticed before the cast.
    long long total = 0;
    for (const auto& level : collection->TrophyConfigData->TrophyLevelConfigDataList) {
        total += level->RequiredTrophyCount;
        if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min())
            check.Reject("Trophy level", level->Id, "the trophies needed up to it are out of range");
        check.ThrowIfRejected();
        level->SetRequiredTotalTrophyCount(static_cast<int>(total));
    }
    collection->TrophyConfigData->SetTotalTrophyCount(static_cast<int>(total));
}
