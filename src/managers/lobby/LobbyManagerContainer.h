#pragma once
// The lobby scene's own small manager container, holding the lobby manager. It lives and dies with the
// lobby scene: the lobby's scene initializer calls Init and Launch before it builds the screens, and End
// then DeInit after it has torn them down.
#include <memory>

#include "engine/core/Component.h"
#include "managers/lobby/LobbyManager.h"

class LobbyManagerContainer : public engine::Component {
public:
    ~LobbyManagerContainer() override;

    // The container of the loaded lobby scene; null outside it.
    static LobbyManagerContainer* Instance() { return s_instance; }

    // Not ready; a new lobby manager, built.
    void Init();
    // Begun and registered, then ready.
    void Launch();
    // Not ready; unregistered and ended.
    void End();
    // Forgets the lobby manager.
    void DeInit();
    // At the end of the frame, re-begins the lobby manager.
    void ReBegin();

    LobbyManager* Lobby() const { return _lobby.get(); }
    bool IsAllManagersReady() const { return _isAllManagersReady; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline LobbyManagerContainer* s_instance = nullptr;
    std::unique_ptr<LobbyManager> _lobby;
    bool _isAllManagersReady = false;
};
