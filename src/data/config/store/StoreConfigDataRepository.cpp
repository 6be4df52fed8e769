#include "data/config/store/StoreConfigDataRepository.h"

#include "framework/data/ZJson.h"

void to_json(framework::Json& j, const StoreConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
}

void from_json(const framework::Json& j, StoreConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
}
