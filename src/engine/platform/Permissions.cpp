/*
 * Answers permission requests from a stored choice, or from the configured answer when there is no
 * choice yet, and writes a new choice to a JSON file. Notification requests are answered later
 * through the task queue by filling in a shared request object, while tracking requests call back
 * before returning. A simulated fault can leave either kind unanswered or refuse it without
 * touching the stored choice.
 */
#include "engine/platform/Permissions.h"

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Simulation.h"

namespace engine {

namespace {
// Pending also falls to "NotDetermined". FromName maps unknown text to the same state, so a
// damaged entry leads to a fresh first request.
const char* Name(PermissionStatus s) {
    switch (s) {
        case PermissionStatus::Allowed:
            return "Allowed";
        case PermissionStatus::Denied:
            return "Denied";
        default:
            return "NotDetermined";
    }
}
PermissionStatus FromName(const std::string& s) {
    if (s == "Allowed")
        return PermissionStatus::Allowed;
    if (s == "Denied")
        return PermissionStatus::Denied;
    return PermissionStatus::NotDetermined;
}
}  // namespace

LocalPermissions::LocalPermissions(std::string choicesFile, double answerDelaySeconds)
    : _file(std::move(choicesFile)), _delay(answerDelaySeconds) {
    std::string text;
    if (!DataFile::Read(_file, text))
        return;
    // With exceptions off, bad syntax yields a discarded value, which is not an object either; the
    // one check below covers both cases.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Console::Warning("Ignoring unreadable permission choices in '" + _file + "'");
        return;
    }
    if (j.contains("notifications") && j["notifications"].is_string())
        _notifications = FromName(j["notifications"].get<std::string>());
    if (j.contains("tracking") && j["tracking"].is_string())
        _tracking = FromName(j["tracking"].get<std::string>());
}

void LocalPermissions::Save() {
    nlohmann::ordered_json j;
    j["notifications"] = Name(_notifications);
    j["tracking"] = Name(_tracking);
    std::string error;
    // A failed write only warns; the choice still holds in memory for this run.
    if (!DataFile::WriteAtomically(_file, j.dump(1, '\t') + "\n", &error))
        Console::Warning(error);
}

std::shared_ptr<const PermissionRequest> LocalPermissions::RequestNotificationPermission() {
    auto request = std::make_shared<PermissionRequest>();
    // The fault is read when the request is made, so a change during the delay does not affect it.
    const SimulatedFault fault = Simulation::FaultOf(simulated::Permissions);
    if (fault == SimulatedFault::Hang)
        return request;  // the dialog never closes
    // The lambda shares ownership of the request, so it can be filled in even if the caller has
    // let go of it. The queue is a member and drops its work when destroyed, so "this" is not used
    // after that.
    _tasks.After(_delay, [this, request, fault] {
        if (fault == SimulatedFault::Fail) {
            request->_status = PermissionStatus::Denied;  // the system refused; the player chose nothing
            return;
        }
        // Tested when the answer falls due: of two requests in flight, the first settles the
        // choice and the second reads it.
        if (_notifications == PermissionStatus::NotDetermined) {
            _notifications =
                _answer == PermissionStatus::Denied ? PermissionStatus::Denied : PermissionStatus::Allowed;
            Save();
        }
        request->_status = _notifications;
    });
    return request;
}

void LocalPermissions::RequestTrackingPermission(std::function<void(PermissionStatus)> done) {
    const SimulatedFault fault = Simulation::FaultOf(simulated::Permissions);
    // The callback is never called in this case, so a caller must not count on an answer.
    if (fault == SimulatedFault::Hang)
        return;
    PermissionStatus answer = PermissionStatus::Denied;
    if (fault != SimulatedFault::Fail) {
        if (_tracking == PermissionStatus::NotDetermined) {
            // Anything but Denied counts as consent, so a configured NotDetermined also gives
            // Allowed.
            _tracking =
                _answer == PermissionStatus::Denied ? PermissionStatus::Denied : PermissionStatus::Allowed;
            Save();
        }
        answer = _tracking;
    }
    if (done)
        done(answer);
}

}  // namespace engine
