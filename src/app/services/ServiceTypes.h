#pragma once
// The kinds of the services the container holds but other parts of the game provide. Until those
// exist the container holds their stand-ins; each line names the one to replace.
#include "app/services/AudioServiceStandIn.h"
#include "app/services/HapticServiceStandIn.h"
#include "app/services/MobileNotificationsServiceStandIn.h"
#include "app/services/ResourceServiceStandIn.h"

namespace app {

using ResourceService = ResourceServiceStandIn;
using AudioService = AudioServiceStandIn;
using MobileNotificationsService = MobileNotificationsServiceStandIn;
using HapticService = HapticServiceStandIn;

}  // namespace app
