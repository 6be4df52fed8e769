/*
 * Converts the collection holding the board rule record and refuses a collection that lacks it.
 */
#include "data/config/economy/MatchConfigDataRepository.h"

#include "data/config/ConfigValidation.h"
#include "data/config/json/ConfigJson.h"

using framework::Json;

void to_json(Json& j, const MatchConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["MatchConfigData"] = ConfigJson::Write(c.MatchConfigData);
}

void from_json(const Json& j, MatchConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecord(j, "MatchConfigData", c.MatchConfigData);
}

void MatchConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    // GetMatchConfigData hands the pointer on untested, so this check is what spares its callers a
    // null. The file name goes into the message to show which collection was at fault.
    if (!collection->MatchConfigData)
        check.Reject("Collection", collection->FileName, "MatchConfigData is missing");
    check.ThrowIfRejected();
}
