#pragma once
// The collection "MobileNotificationConfig": the local notifications in file order, handed out by kind to
// the notifications adapter when it schedules or cancels them.
#include <memory>
#include <string>
#include <vector>

#include "data/config/notification/MobileNotificationConfigData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class MobileNotificationConfigDataRepositoryDataCollection : public framework::ZRepositoryDataCollection {
public:
    std::vector<MobileNotificationConfigDataPtr> MobileNotificationConfigDataList;
};

void to_json(framework::Json& j, const MobileNotificationConfigDataRepositoryDataCollection& c);
void from_json(const framework::Json& j, MobileNotificationConfigDataRepositoryDataCollection& c);

class MobileNotificationConfigDataRepository
    : public framework::ZRepositorySingle<MobileNotificationConfigDataRepositoryDataCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // Each call builds a new list of the entries of that kind, in file order.
    std::vector<std::shared_ptr<const WaitDurationMobileNotificationConfigData>>
    GetWaitDurationMobileNotificationConfigDataList() const;
    std::vector<std::shared_ptr<const EnergyRefillMobileNotificationConfigData>>
    GetEnergyRefillMobileNotificationConfigDataList() const;
    std::vector<std::shared_ptr<const DailyDealsRenewedMobileNotificationConfigData>>
    GetDailyDealsRenewedMobileNotificationConfigDataList() const;
    std::vector<std::shared_ptr<const DailyOfferRenewedMobileNotificationConfigData>>
    GetDailyOfferRenewedMobileNotificationConfigDataList() const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }

private:
    template <class T>
    std::vector<std::shared_ptr<const T>> EntriesOf() const;
};
