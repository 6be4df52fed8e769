#pragma once
// The operating system's notification and tracking permissions. A desktop has no such dialogs, so the
// local stand-in answers each first request with a configured answer (allowed unless told otherwise)
// and stores it as the player's choice in the data folder; later requests get the stored choice, as a
// phone would not ask twice.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/PlatformTasks.h"

namespace engine {

enum class PermissionStatus { NotDetermined, Pending, Allowed, Denied };

// A request in flight; poll status() each frame until it is no longer Pending.
class PermissionRequest {
public:
    PermissionStatus status() const { return _status; }

private:
    friend class LocalPermissions;
    PermissionStatus _status = PermissionStatus::Pending;
};

class IPermissions {
public:
    virtual ~IPermissions() = default;
    virtual bool HasNotificationPermission() const = 0;  // "granted"
    virtual std::shared_ptr<const PermissionRequest> RequestNotificationPermission() = 0;
    virtual PermissionStatus trackingStatus() const = 0;
    virtual void RequestTrackingPermission(std::function<void(PermissionStatus)> done) = 0;
};

class LocalPermissions final : public IPermissions {
public:
    // choicesFile: where the player's answers are kept (JSON).
    explicit LocalPermissions(std::string choicesFile, double answerDelaySeconds = 0);
    // What the player answers when first asked.
    void SetAnswer(PermissionStatus answer) { _answer = answer; }

    bool HasNotificationPermission() const override { return _notifications == PermissionStatus::Allowed; }
    std::shared_ptr<const PermissionRequest> RequestNotificationPermission() override;
    PermissionStatus notificationStatus() const { return _notifications; }
    PermissionStatus trackingStatus() const override { return _tracking; }
    // Answers at once (before returning), as the platform does.
    void RequestTrackingPermission(std::function<void(PermissionStatus)> done) override;

private:
    void Save();
    std::string _file;
    double _delay;
    PermissionStatus _answer = PermissionStatus::Allowed;
    PermissionStatus _notifications = PermissionStatus::NotDetermined;
    PermissionStatus _tracking = PermissionStatus::NotDetermined;
    PlatformTasks _tasks;
};

}  // namespace engine
