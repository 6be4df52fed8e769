#pragma once
// The booster configuration. Its records are not built yet: the collection keeps only its version, so the
// configuration container loads and reports the key in its place; its booster kinds, lookups, serializer
// settings and completion step join here.
#include <string>

#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class BoosterConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {};

void to_json(framework::Json& j, const BoosterConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, BoosterConfigDataRepositoryCollection& c);

class BoosterConfigDataRepository
    : public framework::ZRepositorySingle<BoosterConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
};
