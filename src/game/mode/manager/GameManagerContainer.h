#pragma once
// The game scene's host of the derby being played: the scene's initializer builds, launches, ends and
// drops it around every derby, and the rest of the game scene reaches the derby through it. The manager
// inside is made anew for every derby by the maker the application hands in (the game mode cannot see
// the managers the new manager is wired to).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/mode/manager/NormalModeManager.h"

class GameManagerContainer : public engine::Component {
public:
    using ManagerMaker = std::function<std::unique_ptr<NormalModeManager>()>;

    ~GameManagerContainer() override;

    // The container of the loaded game scene; null outside it.
    static GameManagerContainer* Instance() { return s_instance; }

    void SetManagerMaker(ManagerMaker maker) { _maker = std::move(maker); }
    // The maker's owner is going away: the manager it made leans on that owner, so it goes first.
    void DropManagerMaker() {
        _isAllManagersReady = false;
        _normalMode.reset();
        _maker = nullptr;
    }

    // Not ready; a new manager, built.
    void Init();
    // Begun and registered, then ready.
    void Launch();
    // Not ready; unregistered and ended.
    void End();
    // Drops the manager.
    void DeInit();
    // At the end of the frame, re-begins the manager.
    void ReBegin();

    void BuildManagers();
    void BeginManagers();
    void RegisterManagers();
    void UnRegisterManagers();
    void EndManagers();
    void ReBeginManagers();
    void DestroyManagers() { DeInit(); }

    NormalModeManager* NormalMode() const { return _normalMode.get(); }
    bool IsAllManagersReady() const { return _isAllManagersReady; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline GameManagerContainer* s_instance = nullptr;
    ManagerMaker _maker;
    std::unique_ptr<NormalModeManager> _normalMode;
    bool _isAllManagersReady = false;
};
