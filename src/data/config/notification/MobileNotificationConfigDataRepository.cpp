#include "data/config/notification/MobileNotificationConfigDataRepository.h"

#include "framework/data/ZJson.h"

void to_json(framework::Json& j, const MobileNotificationConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
}

void from_json(const framework::Json& j, MobileNotificationConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
}
