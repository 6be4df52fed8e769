/*
 * Carries the one JSON member that collections share, so derived converters only handle their own.
 */
#include "framework/data/ZRepositoryDataCollection.h"

#include "framework/data/ZJson.h"

namespace framework {

void ZRepositoryDataCollection::WriteBase(Json& j, const ZRepositoryDataCollection& collection) {
    // A non-object j loses what it held; an object keeps its other members.
    if (!j.is_object())
        j = Json::object();
    j["Version"] = collection.Version ? Json(*collection.Version) : Json(nullptr);
}

void ZRepositoryDataCollection::ReadBase(const Json& j, ZRepositoryDataCollection& collection) {
    ZJson::RequireObject(j, "A collection");
    ZJson::Read(j, "Version", collection.Version);
}

}  // namespace framework
