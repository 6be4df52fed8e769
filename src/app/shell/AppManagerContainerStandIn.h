#pragma once
// Stands in for the container of the application managers until they exist: it keeps the flags the
// start-up and the focus rules ask about (all managers ready, the tutorial's state, a store purchase
// under way) and sends the two analytics events of the application layer the way the analytics manager
// does ("Player_Id" and "Session_Id" appended; a first-time event at most once per installation).
#include <string>

#include "engine/core/Component.h"

namespace app {

class AppManagerContainerStandIn : public engine::Component {
public:
    static AppManagerContainerStandIn* Instance() { return s_instance; }

    // Not ready from Init until Launch; not ready again after DeInit.
    void Init();
    void Launch();
    void DeInit();
    bool IsAllManagersReady() const { return _isAllManagersReady; }

    // An event with no parameters of its own.
    void SendCommonEvent(const std::string& eventName);
    // Sent only when the preferences store has no key of that name; the key is stored first.
    void FTUEEvent(const std::string& eventName);

    // The tutorial: active while its core part (the first derby) is not complete.
    bool IsTutorialActive() const { return !_corePartComplete; }
    bool IsCorePartComplete() const { return _corePartComplete; }
    void SetCorePartComplete(bool complete) { _corePartComplete = complete; }

    // A store purchase is being processed (the store manager's flag).
    static inline bool IsProcessingPurchase = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Send(const std::string& eventName);
    static inline AppManagerContainerStandIn* s_instance = nullptr;
    bool _isAllManagersReady = false;
    bool _corePartComplete = false;
};

}  // namespace app
