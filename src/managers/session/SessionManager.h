#pragma once
// The play session for analytics. A session starts when the managers begin and every time the
// application comes back from the background, and is reported as ended every time it goes there. The
// manager owns the session id and the installation's player id that every analytics event carries, and
// the session's slot-machine counters.
//
// The player id lives in the preferences store under "PlayerId" and is made on the first session of an
// installation. The session record stays after its end is reported; the next start replaces it.
#include <memory>
#include <string>

#include "framework/core/ZManager.h"
#include "managers/session/SessionData.h"

class SessionManager : public framework::ZManager<> {
public:
    static constexpr const char* PLAYER_ID_KEY = "PlayerId";

    // A new session (new id, now, counters 0), then "Session_Start".
    void SendSessionStartEvent();
    // "Session_End" for the current session; nothing (a log line) before any session.
    void SendSessionEndEvent();
    void SetTotalSlotCount(int totalSlotCount);
    void SetTotalEnergySpentForSlot(int totalEnergySpentForSlot);

    // A random UUID (lower-case 8-4-4-4-12) per session; empty before the first.
    const std::string& SessionId() const { return _sessionId; }
    const std::string& PlayerId() const { return _playerId; }
    // None before the first session.
    const std::shared_ptr<::SessionData>& SessionData() const { return _sessionData; }

protected:
    void OnBuild() override {}
    void OnBegin() override { SendSessionStartEvent(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void CreateSession();
    void InitPlayerId();

    std::string _sessionId;
    std::string _playerId;
    std::shared_ptr<::SessionData> _sessionData;
};
