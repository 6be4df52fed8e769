#pragma once
// The kinds of the services the container holds but other parts of the game provide. Until those
// exist the container holds their stand-ins; each line names the one to replace.
#include "app/services/AudioService.h"
#include "app/services/HapticServiceStandIn.h"
#include "app/services/MobileNotificationsServiceStandIn.h"
#include "app/assets/ResourceService.h"

namespace app {


using MobileNotificationsService = MobileNotificationsServiceStandIn;
using HapticService = HapticServiceStandIn;

}  // namespace app
