#pragma once
// The event names live with the analytics manager; the start-up's services use the same constants.
#include "managers/analytics/AnalyticEventName.h"

namespace app {
namespace AnalyticEventName = ::AnalyticEventName;
}  // namespace app
