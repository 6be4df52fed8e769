#pragma once
// Turns the game's analytics records into named events with typed parameters and hands them to the
// analytics back end. Every event sent here ends with "Player_Id" and "Session_Id" (read from the session
// manager when it is sent), after its own parameters. It also keeps the analytics id of the derby being
// played, and sends each first-time-user event at most once per installation: the event's name is its
// marker in the preferences store, written even while analytics are switched off.
#include <string>
#include <vector>

#include "engine/platform/AnalyticsBackend.h"
#include "framework/core/ZManager.h"
#include "managers/analytics/AnalyticEventData.h"

class AnalyticsManager : public framework::ZManager<> {
public:
    // The running derby's analytics id; the game mode sets it when it creates a derby.
    std::string AnalyticId;
    // True once the first-time-user events are over (see VerifyTutorialFTUEEventIntegrity).
    bool IsTutorialFTUEEventsCompleted = false;

    // Appends the two ids and sends; every other operation ends here.
    void SendEventData(const std::string& eventName, std::vector<engine::AnalyticsParameter> eventParameters);

    void SessionStart(const AnalyticEventData_SessionStart& data);
    void SessionEnd(const AnalyticEventData_SessionEnd& data);
    void SendDerbyStartEvent(const AnalyticEventData_DerbyStart& data);
    void SendDerbyFinishedEvent(const AnalyticEventData_DerbyFinished& data);
    void SendDerbyCommonStatsEvent(const AnalyticEventData_DerbyCommonStats& data);
    void SendDerbyRoundStatsEvent(const AnalyticEventData_DerbyRoundStats& data);
    void SendDerbyRoundPowerUpStatsEvent(const AnalyticEventData_DerbyRoundPowerUpStats& data);
    void SendUseSlotEvent(const AnalyticEventData_UseSlot& data);
    void SendMultiplierStatsEvent(const AnalyticEventData_MultiplierStats& data);
    // An event with no parameters of its own.
    void SendCommonEvent(const AnalyticEventData& data);
    // A first-time-user event: nothing when its marker is stored, else the marker (1), then the event.
    void FTUEEvent(const AnalyticEventData& data);
    // The events are over unless a tutorial part is current and ready or in progress.
    void VerifyTutorialFTUEEventIntegrity();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}

    void AddEvents() {}
    void RemoveEvents() {}
};
