/*
 * Converts the collection holding the opponents' name record and refuses one that lacks it.
 */
#include "data/config/economy/OpponentNameConfigDataRepository.h"

#include "data/config/ConfigValidation.h"
#include "data/config/json/ConfigJson.h"

using framework::Json;

void to_json(Json& j, const OpponentNameConfigDataCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["OpponentHorseNameConfigData"] = ConfigJson::Write(c.OpponentHorseNameConfigData);
}

void from_json(const Json& j, OpponentNameConfigDataCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecord(j, "OpponentHorseNameConfigData", c.OpponentHorseNameConfigData);
}

void OpponentNameConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    // Only the record's presence is checked. A record with an empty NameList passes, so code that
    // picks a name has to allow for a list of size 0.
    if (!collection->OpponentHorseNameConfigData)
        check.Reject("Collection", collection->FileName, "OpponentHorseNameConfigData is missing");
    check.ThrowIfRejected();
}
