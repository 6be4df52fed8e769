/*
 * Starts the push SDK and listens to its signals, mostly to write what they carry to the console
 * as JSON. Initialize configures the SDK and records one connection per signal; Disconnect walks
 * that record to undo them, and is shared by re-initialization, de-initialization and the
 * destructor. Two of the handlers capture the adapter, so the connections must be gone before it
 * is destroyed, and the SDK must still exist at that point. Consent is passed on separately from
 * the connections.
 */
#include "app/notifications/PushNotificationsAdapter.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"

namespace app {
namespace {

using engine::Console;
using nlohmann::ordered_json;

// The replace handler swaps invalid UTF-8 for the replacement character, where the default would
// throw and let a malformed push text break the logging. An indent of -1 gives a single line.
std::string Dump(const ordered_json& j, int indent = -1) {
    return j.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

ordered_json ToJson(const engine::PushNotificationRecord& n) {
    ordered_json j;
    j["notificationId"] = n.notificationId;
    j["title"] = n.title;
    j["body"] = n.body;
    // With exceptions switched off, text that is not valid JSON comes back as a discarded value,
    // which is then replaced by the raw text. So {"a":1} is logged as a nested object, while a=1
    // is logged as a plain string.
    j["additionalData"] = ordered_json::parse(n.additionalDataJson, nullptr, false);
    if (j["additionalData"].is_discarded())
        j["additionalData"] = n.additionalDataJson;
    return j;
}
ordered_json ToJson(const engine::PushClickResult& r) {
    return ordered_json{{"actionId", r.actionId}, {"url", r.url}};
}
ordered_json ToJson(const engine::InAppMessageRecord& m) {
    return ordered_json{{"messageId", m.messageId}};
}
ordered_json ToJson(const engine::InAppClickResult& r) {
    return ordered_json{{"actionId", r.actionId}, {"url", r.url}, {"urlTarget", r.urlTarget}};
}
ordered_json ToJson(const engine::PushSubscriptionState& s) {
    return ordered_json{{"id", s.id}, {"token", s.token}, {"optedIn", s.optedIn}};
}

// Tells Disconnect which signal a stored connection belongs to. The header keeps it as a plain int
// because this enum is local to the source file. A new kind needs its own case in Disconnect, or
// its connection would be dropped from the record while still attached.
enum Kind {
    kClicked,
    kForeground,
    kPermission,
    kWillDisplay,
    kDidDisplay,
    kWillDismiss,
    kDidDismiss,
    kInAppClicked,
    kSubscription,
    kUserState
};

}  // namespace

PushNotificationsAdapter::~PushNotificationsAdapter() {
    Disconnect();
}

void PushNotificationsAdapter::Initialize() {
    if (!_sdk)
        return;
    _sdk->SetLogLevel(engine::PushLogLevel::Verbose, engine::PushLogLevel::Fatal);
    _sdk->Initialize(_appId);
    _sdk->SetupLiveActivities();
    // Picks up a value toggled before initialization, since the toggle changes the field even when
    // there is no SDK.
    _sdk->SetConsentRequired(ConsentRequired);
    // Drops connections from an earlier Initialize; otherwise the handlers would run twice per
    // signal, and one subscription change would be counted as two.
    Disconnect();
    auto& sdk = *_sdk;
    // The connection number alone does not say which signal issued it, so it is stored together
    // with the kind.
    _connections.emplace_back(
        kClicked, sdk.notificationClicked.Connect([](const engine::PushNotificationRecord& n,
                                                     const engine::PushClickResult& r) {
            Console::Log("Push notification clicked: " + Dump(ToJson(n)) + " result: " + Dump(ToJson(r)));
        }));
    // Besides logging, this handler asks the SDK to display the notification. The additional data
    // is written a second time, indented by 4, to make it readable.
    _connections.emplace_back(
        kForeground, sdk.foregroundWillDisplay.Connect([this](const engine::PushNotificationRecord& n) {
            Console::Log("Push notification will display in the foreground: " + Dump(ToJson(n)) + "\n" +
                         Dump(ToJson(n)["additionalData"], 4));
            if (_sdk)
                _sdk->Display(n.notificationId);
        }));
    _connections.emplace_back(kPermission, sdk.permissionChanged.Connect([](bool permission) {
        Console::Log(fmt::format("Push notification permission changed: {0}", permission));
    }));
    // Builds one logging handler per in-app event. The returned lambda keeps just the pointer to
    // the wording, which is valid because the callers pass string literals.
    auto inApp = [](const char* what) {
        return [what](const engine::InAppMessageRecord& m) {
            Console::Log(std::string("In-app message ") + what + ": " + Dump(ToJson(m)));
        };
    };
    _connections.emplace_back(kWillDisplay, sdk.inAppWillDisplay.Connect(inApp("will display")));
    _connections.emplace_back(kDidDisplay, sdk.inAppDidDisplay.Connect(inApp("did display")));
    _connections.emplace_back(kWillDismiss, sdk.inAppWillDismiss.Connect(inApp("will dismiss")));
    _connections.emplace_back(kDidDismiss, sdk.inAppDidDismiss.Connect(inApp("did dismiss")));
    _connections.emplace_back(kInAppClicked, sdk.inAppClicked.Connect([](const engine::InAppMessageRecord& m,
                                                                         const engine::InAppClickResult& r) {
        Console::Log("In-app message clicked: " + Dump(ToJson(m)) + " result: " + Dump(ToJson(r)) +
                     " url target: " + r.urlTarget);
    }));
    // Captures the adapter for its counter, which is not reset by a new Initialize and so counts
    // over the adapter's whole life.
    _connections.emplace_back(
        kSubscription,
        sdk.pushSubscriptionChanged.Connect([this](const engine::PushSubscriptionState& previous,
                                                   const engine::PushSubscriptionState& current) {
            ++i;
            Console::Log(fmt::format("Push subscription changed {0} times", i));
            Console::Log("Previous: " + Dump(ToJson(previous)));
            Console::Log("Current: " + Dump(ToJson(current)));
        }));
    _connections.emplace_back(kUserState, sdk.userStateChanged.Connect([](const engine::PushUserState& s) {
        Console::Log("Push user state changed: push id " + s.pushId + ", external id " + s.externalId);
    }));
}

void PushNotificationsAdapter::DeInitialize() {
    Disconnect();
}

void PushNotificationsAdapter::Disconnect() {
    // Without an SDK, Initialize connects nothing and there is no signal to detach from.
    if (!_sdk) {
        _connections.clear();
        return;
    }
    for (auto& [kind, id] : _connections) {
        switch (kind) {
            case kClicked:
                _sdk->notificationClicked.Disconnect(id);
                break;
            case kForeground:
                _sdk->foregroundWillDisplay.Disconnect(id);
                break;
            case kPermission:
                _sdk->permissionChanged.Disconnect(id);
                break;
            case kWillDisplay:
                _sdk->inAppWillDisplay.Disconnect(id);
                break;
            case kDidDisplay:
                _sdk->inAppDidDisplay.Disconnect(id);
                break;
            case kWillDismiss:
                _sdk->inAppWillDismiss.Disconnect(id);
                break;
            case kDidDismiss:
                _sdk->inAppDidDismiss.Disconnect(id);
                break;
            case kInAppClicked:
                _sdk->inAppClicked.Disconnect(id);
                break;
            case kSubscription:
                _sdk->pushSubscriptionChanged.Disconnect(id);
                break;
            case kUserState:
                _sdk->userStateChanged.Disconnect(id);
                break;
        }
    }
    // Emptying the record lets the destructor run after DeInitialize without disconnecting the
    // same numbers again.
    _connections.clear();
}

// Consent is the whole of subscribing here; the signal handlers stay connected whether it is given
// or taken back.
void PushNotificationsAdapter::Subscribe() {
    if (_sdk)
        _sdk->SetConsentGiven(true);
}

void PushNotificationsAdapter::Unsubscribe() {
    if (_sdk)
        _sdk->SetConsentGiven(false);
}

// Flips the field first, so that the console line and the SDK both get the new value.
void PushNotificationsAdapter::ToggleConsentRequired() {
    ConsentRequired = !ConsentRequired;
    Console::Log(fmt::format("Toggling ConsentRequired to <b>{0}</b>", ConsentRequired));
    if (_sdk)
        _sdk->SetConsentRequired(ConsentRequired);
}

void PushNotificationsAdapter::ToggleConsentGiven() {
    ConsentGiven = !ConsentGiven;
    Console::Log(fmt::format("Toggling ConsentGiven to <b>{0}</b>", ConsentGiven));
    if (_sdk)
        _sdk->SetConsentGiven(ConsentGiven);
}

}  // namespace app
