#pragma once
// Push notifications through the push SDK: started with the product's push application id, consent
// given or taken back by subscribing and unsubscribing, and every notification of the SDK written to
// the console.
#include <cstdint>
#include <string>
#include <vector>

#include "app/notifications/IMobileNotificationsAdapter.h"
#include "engine/platform/PushNotifications.h"

namespace app {

class PushNotificationsAdapter : public IMobileNotificationsAdapter {
public:
    PushNotificationsAdapter(engine::IPushNotifications* sdk, std::string appId)
        : _sdk(sdk), _appId(std::move(appId)) {}
    ~PushNotificationsAdapter() override;
    PushNotificationsAdapter(const PushNotificationsAdapter&) = delete;
    PushNotificationsAdapter& operator=(const PushNotificationsAdapter&) = delete;

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void DeInitialize() override;

    void ToggleConsentRequired();
    void ToggleConsentGiven();

    bool ConsentRequired = false;
    bool ConsentGiven = false;
    // How many push-subscription changes were seen.
    int i = 0;

private:
    void Disconnect();

    engine::IPushNotifications* _sdk;
    std::string _appId;
    // The SDK's notifications this adapter listens to, as (signal kind, connection).
    std::vector<std::pair<int, std::uint64_t>> _connections;
};

}  // namespace app
