#pragma once
// One way of reaching the player with notifications, as the notification service drives it.
namespace app {

class IMobileNotificationsAdapter {
public:
    virtual ~IMobileNotificationsAdapter() = default;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace app
