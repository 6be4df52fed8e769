/*
 * Opens a play session, collects its slot totals and reports start and end to analytics.
 * CreateSession has to run first, normally through SendSessionStartEvent, because it makes the
 * data the other calls use; until then the setters do nothing and the end is only logged. Each
 * session gets a new id, while the player id is kept in the preferences and reused.
 */
#include "managers/session/SessionManager.h"

#include <uuid/uuid.h>

#include "engine/platform/Preferences.h"
#include "framework/log/ZLogger.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"

namespace {

std::string NewUuid() {
    uuid_t id;
    uuid_generate_random(id);
    // Room for the 36 characters of a UUID in text form and the terminating zero.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

AnalyticsManager* Analytics() {
    AppManagerContainer* container = AppManagerContainer::Instance();
    return container ? container->Analytics() : nullptr;
}

}  // namespace

void SessionManager::CreateSession() {
    _sessionId = NewUuid();
    InitPlayerId();
    _sessionData = std::make_shared<::SessionData>(engine::Clock::UtcNow(), 0, 0);
}

// Generates an id only when none is stored and writes it back, so that later sessions find the
// same one.
void SessionManager::InitPlayerId() {
    _playerId.clear();
    _playerId = engine::Preferences::GetString(PLAYER_ID_KEY, "");
    if (!_playerId.empty())
        return;
    _playerId = NewUuid();
    engine::Preferences::SetString(PLAYER_ID_KEY, _playerId);
}

void SessionManager::SendSessionStartEvent() {
    // Done before analytics is looked up, so the session exists even without an analytics manager.
    CreateSession();
    if (AnalyticsManager* analytics = Analytics())
        analytics->SessionStart(AnalyticEventData_SessionStart(AnalyticEventName::SessionStart));
    framework::ZLogger::Log("SessionManager.SendSessionStartEvent", "EventLog", framework::LogLevel::Log);
}

void SessionManager::SendSessionEndEvent() {
    if (!_sessionData) {
        framework::ZLogger::Log("SessionManager.SendSessionEndEvent: SessionData is NULL!", "EventLog",
                                framework::LogLevel::Log);
        return;
    }
    // The duration is measured here, at the moment of sending.
    if (AnalyticsManager* analytics = Analytics())
        analytics->SessionEnd(AnalyticEventData_SessionEnd(
            AnalyticEventName::SessionEnd, _sessionData->SessionDuration(), _sessionData->TotalSlotCount,
            _sessionData->TotalEnergySpentForSlot));
    framework::ZLogger::Log("SessionManager.SendSessionEndEvent", "EventLog", framework::LogLevel::Log);
}

// Replaces the stored total instead of adding to it, so callers pass the running total.
void SessionManager::SetTotalSlotCount(int totalSlotCount) {
    if (_sessionData)
        _sessionData->SetTotalSlotCount(totalSlotCount);
}

void SessionManager::SetTotalEnergySpentForSlot(int totalEnergySpentForSlot) {
    if (_sessionData)
        _sessionData->SetTotalEnergySpentForSlot(totalEnergySpentForSlot);
}
