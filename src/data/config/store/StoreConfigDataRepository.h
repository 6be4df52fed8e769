#pragma once
// The store configuration. Its records are not built yet: the collection keeps only its version, so the
// configuration container loads and reports the key in its place; its store items, lookups, serializer
// settings and completion step join here.
#include <string>

#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class StoreConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {};

void to_json(framework::Json& j, const StoreConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, StoreConfigDataRepositoryCollection& c);

class StoreConfigDataRepository : public framework::ZRepositorySingle<StoreConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
};
