#include "data/config/booster/BoosterConfigDataRepository.h"

#include "framework/data/ZJson.h"

void to_json(framework::Json& j, const BoosterConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
}

void from_json(const framework::Json& j, BoosterConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
}
