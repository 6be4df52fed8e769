#pragma once
// The platform SDKs the game starts, each behind its interface. CreateLocal makes the local stand-ins
// that run on a desktop; tests may put fakes in any slot.
#include <memory>
#include <string>

#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/GamingServices.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/PushNotifications.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/SessionRecorder.h"
#include "engine/platform/SocialSdk.h"

namespace engine {

struct PlatformServices {
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<IAnalyticsBackend> backend;
    std::unique_ptr<IGamingServices> gamingServices;
    std::unique_ptr<ISocialSdk> social;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<ISessionRecorder> sessionRecorder;
    std::unique_ptr<IPushNotifications> push;
    std::unique_ptr<IPermissions> permissions;
    std::unique_ptr<ILocalNotifications> notifications;
    std::unique_ptr<IHaptics> haptics;

    // Files of the player in dataDir: "analytics.jsonl", "permissions.json", "notifications.json".
    // The remote configuration is served from serverDir/"RemoteConfig.json".
    static std::unique_ptr<PlatformServices> CreateLocal(const std::string& dataDir,
                                                         const std::string& serverDir);
    static void Use(PlatformServices* services);
    static PlatformServices* Get();
};

}  // namespace engine
