/*
 * Builds the set of local platform services on the given folders and holds the pointer through
 * which the rest of the program reaches the set in use.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/core/Console.h"
#include "engine/platform/DataFile.h"

namespace engine {
namespace {
// Not owned: whoever calls Use keeps the object alive, and passes null before destroying it.
PlatformServices* g_services = nullptr;
}

std::unique_ptr<PlatformServices> PlatformServices::CreateLocal(const std::string& dataDir,
                                                                const std::string& serverDir) {
    auto p = std::make_unique<PlatformServices>();
    p->remoteConfig = std::make_unique<LocalRemoteConfig>(serverDir + "/RemoteConfig.json");
    // The event record starts anew each run, the previous run's kept beside it, so it cannot grow
    // without end.
    std::string why;
    // Done before the backend is given the same path. A failure only warns, so start-up goes on.
    if (!DataFile::KeepPreviousRun(dataDir + "/analytics.jsonl", dataDir + "/analytics.old.jsonl", &why))
        Console::Warning(why);
    p->backend = std::make_unique<LocalAnalyticsBackend>(dataDir + "/analytics.jsonl");
    p->gamingServices = std::make_unique<LocalGamingServices>();
    p->social = std::make_unique<LocalSocialSdk>();
    p->attribution = std::make_unique<LocalAttribution>();
    p->sessionRecorder = std::make_unique<LocalSessionRecorder>();
    p->push = std::make_unique<LocalPushNotifications>();
    p->permissions = std::make_unique<LocalPermissions>(dataDir + "/permissions.json");
    p->notifications = std::make_unique<FileLocalNotifications>(dataDir + "/notifications.json");
    p->haptics = std::make_unique<RecordingHaptics>();
    return p;
}

void PlatformServices::Use(PlatformServices* services) {
    g_services = services;
}
// Null until Use has been called.
PlatformServices* PlatformServices::Get() {
    return g_services;
}

}  // namespace engine
