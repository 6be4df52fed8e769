#pragma once
// The local notification configuration. Its records are not built yet: the collection keeps only its version,
// so the configuration container loads and reports the key in its place; its notifications, lookups,
// serializer settings and completion step join here.
#include <string>

#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class MobileNotificationConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {};

void to_json(framework::Json& j, const MobileNotificationConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, MobileNotificationConfigDataRepositoryCollection& c);

class MobileNotificationConfigDataRepository
    : public framework::ZRepositorySingle<MobileNotificationConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
};
