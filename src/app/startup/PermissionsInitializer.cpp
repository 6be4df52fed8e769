/*
 * Runs the notification question and the tracking question one after the other, and reports the
 * step done from the tracking callback. When there is nothing to ask, or no host to wait on, it
 * goes straight to the tracking question.
 */
#include "app/startup/PermissionsInitializer.h"

#include "app/startup/IOSTrackingPermission.h"
#include "engine/core/Console.h"
#include "engine/core/Routine.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "framework/core/ZMono.h"

namespace app {

void PermissionsInitializer::OnInit() {
    engine::PlatformServices* platform = engine::PlatformServices::Get();
    engine::IPermissions* permissions = platform ? platform->permissions.get() : nullptr;
    if (!permissions || permissions->HasNotificationPermission()) {
        RequestTracking();
        return;
    }
    framework::ZMono* host = framework::ZMono::Instance();
    if (!host) {
        engine::Console::Error("PermissionsInitializer: no host for the permission request; not asking");
        RequestTracking();
        return;
    }
    // The system's dialog answers on a later frame.
    host->StartCoroutine(
        std::function<engine::Routine()>([this, permissions, alive = Lifetime()]() -> engine::Routine {
            auto request = permissions->RequestNotificationPermission();
            // Looks again each frame while the answer is pending. A null request ends the loop at
            // once and counts as not allowed, so 0 is stored.
            while (request && request->status() == engine::PermissionStatus::Pending)
                co_await engine::NextFrame{};
            // The coroutine runs on the host, not on this step, so the step may be gone after the
            // wait; RequestTracking needs it alive.
            if (alive.expired())
                co_return;
            const bool allowed = request && request->status() == engine::PermissionStatus::Allowed;
            engine::Preferences::SetInt(kNotificationPermissionKey, allowed ? 1 : 0);
            RequestTracking();
        }));
}

void PermissionsInitializer::RequestTracking() {
    IOSTrackingPermission::RequestTrackingPermission([this] { InitNext(); });
}

}  // namespace app
