#pragma once
// The application's entry point, on the init scene and kept for the whole run. When it wakes it fixes
// the frame rate, takes the application version and the installation id and starts the start-up chain.
// Afterwards it applies the rules for leaving and coming back to the game:
//
//   leaving:      remember the time, schedule the local notifications, save the player's data;
//   coming back:  clear the notifications; then, by the time away, reset the whole application
//                 (30 s or more outside the init scene, once the managers are ready, the first derby
//                 is behind the player and no purchase is being processed) or, in the game scene,
//                 fast-forward the race (3 s or more, same conditions but the purchase).
//
// The time away is measured only from a focus loss this controller saw: a gain without a loss before
// it (a window that opens unfocused) changes nothing.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "framework/core/ZAppController.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "services/config/AppConfig.h"
#include "services/config/AppDataStore.h"

namespace app {

struct GameFastForwardRequestedEventArgs {
    explicit GameFastForwardRequestedEventArgs(float fastForwardTime) : FastForwardTime(fastForwardTime) {}
    // Seconds spent away.
    const float FastForwardTime;
};

class AppController : public framework::ZAppController<AppConfig> {
public:
    using FastForwardEvent = framework::ZEvent<AppController*, const GameFastForwardRequestedEventArgs&>;

    ~AppController() override;

    static AppController* Instance() { return s_instance; }
    // The application version and the installation id, taken when the controller wakes; they belong
    // to the process and outlive a reset. The version is kept where the services read it.
    static inline std::string& AppVersion = AppDataStore::AppVersion;
    static inline std::string MasterId;
    // Starts the debug options panel when the configuration asks for it (its owner sets this).
    static void SetDebugPanelStarter(std::function<void()> starter);

    FastForwardEvent GameFastForwardRequestedEvent;

    bool AllowResetApp(float secondsPassedWhileAppNotInFocus) const;
    void ResetApp();
    bool AllowFastForwardRace(float secondsPassedWhileAppNotInFocus) const;
    void FastForwardRace(float fastForwardTime);

    void StartPreInitPhase();
    void StartPreDeInitPhase();

    void OnApplicationFocus(bool focus);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnInit() override;
    bool WantsUpdate() const override { return false; }

private:
    // Managers ready and the first derby behind the player: what both rules need.
    bool ManagersAllowReturnRules() const;

    static inline AppController* s_instance = nullptr;
    std::optional<engine::SysMicros> _appLastMinimizedDateTime;
    engine::Signal<bool>::Id _focusConnection = 0;
};

}  // namespace app
