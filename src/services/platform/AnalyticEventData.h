#pragma once
// The analytics records live with the analytics manager, which turns them into events; the start-up's
// services know them by these names too.
#include "managers/analytics/AnalyticEventData.h"

namespace app {

using ::AnalyticEventData;
using ::AnalyticEventData_DerbyCommonStats;
using ::AnalyticEventData_DerbyFinished;
using ::AnalyticEventData_DerbyRoundPowerUpStats;
using ::AnalyticEventData_DerbyRoundStats;
using ::AnalyticEventData_DerbyStart;
using ::AnalyticEventData_MultiplierStats;
using ::AnalyticEventData_SessionEnd;
using ::AnalyticEventData_SessionStart;
using ::AnalyticEventData_UseSlot;
using ::DerbyFinishType;
using ::DerbyFinishTypeName;

}  // namespace app
