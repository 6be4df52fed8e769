#pragma once
// The push-notification SDK: log levels, start with the product's app id (used, never logged), live
// activities, consent flags and ten notifications the game subscribes to. The local stand-in has no
// push server: it keeps the flags and reports subscription changes when consent changes.
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/platform/PlatformTasks.h"

namespace engine {

enum class PushLogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

struct PushNotificationRecord {
    std::string notificationId;
    std::string title;
    std::string body;
    std::string additionalDataJson;  // "{}" when there is none
};
struct PushClickResult {
    std::string actionId;
    std::string url;
};
struct InAppMessageRecord {
    std::string messageId;
};
struct InAppClickResult {
    std::string actionId;
    std::string url;
    std::string urlTarget;
};
struct PushSubscriptionState {
    std::string id;
    std::string token;
    bool optedIn = false;
};
struct PushUserState {
    std::string pushId;
    std::string externalId;
};

class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;
    virtual void SetLogLevel(PushLogLevel log, PushLogLevel alert) = 0;
    virtual void Initialize(const std::string& appId, std::function<void()> onSuccess = {},
                            std::function<void(const std::string& error)> onFailure = {}) = 0;
    virtual void SetupLiveActivities() = 0;
    virtual void SetConsentRequired(bool required) = 0;
    virtual void SetConsentGiven(bool given) = 0;
    virtual bool consentRequired() const = 0;
    virtual bool consentGiven() const = 0;

    Signal<const PushNotificationRecord&, const PushClickResult&> notificationClicked;
    // Shown while the game is in front: call Display() on the record's id to let it through.
    Signal<const PushNotificationRecord&> foregroundWillDisplay;
    Signal<bool> permissionChanged;
    Signal<const InAppMessageRecord&> inAppWillDisplay;
    Signal<const InAppMessageRecord&> inAppDidDisplay;
    Signal<const InAppMessageRecord&> inAppWillDismiss;
    Signal<const InAppMessageRecord&> inAppDidDismiss;
    Signal<const InAppMessageRecord&, const InAppClickResult&> inAppClicked;
    // (previous, current)
    Signal<const PushSubscriptionState&, const PushSubscriptionState&> pushSubscriptionChanged;
    Signal<const PushUserState&> userStateChanged;
    virtual void Display(const std::string& notificationId) = 0;
};

class LocalPushNotifications final : public IPushNotifications {
public:
    void SetLogLevel(PushLogLevel log, PushLogLevel alert) override;
    void Initialize(const std::string& appId, std::function<void()> onSuccess,
                    std::function<void(const std::string& error)> onFailure) override;
    void SetupLiveActivities() override;
    void SetConsentRequired(bool required) override;
    void SetConsentGiven(bool given) override;
    bool consentRequired() const override { return _consentRequired; }
    bool consentGiven() const override { return _consentGiven; }
    void Display(const std::string& notificationId) override;
    bool isInitialized() const { return _initialized; }
    PushLogLevel logLevel() const { return _log; }

private:
    void Publish();
    bool _initialized = false;
    bool _saidUnconfigured = false;  // running without a key is said once a run
    bool _consentRequired = false;
    bool _consentGiven = false;
    PushLogLevel _log = PushLogLevel::Warn, _alert = PushLogLevel::None;
    PushSubscriptionState _subscription;
    PlatformTasks _tasks;
};

}  // namespace engine
