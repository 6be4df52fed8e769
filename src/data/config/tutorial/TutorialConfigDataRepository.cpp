#include "data/config/tutorial/TutorialConfigDataRepository.h"

#include "framework/data/ZJson.h"

void to_json(framework::Json& j, const TutorialConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
}

void from_json(const framework::Json& j, TutorialConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
}
