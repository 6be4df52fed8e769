#pragma once
// The kinds of the services the container holds but other parts of the game provide. Until those
// exist the container holds their stand-ins; each line names the one to replace.
#include "app/services/AudioServiceStandIn.h"
#include "app/services/HapticService.h"
#include "app/services/MobileNotificationsService.h"
#include "app/services/ResourceServiceStandIn.h"

namespace app {

using ResourceService = ResourceServiceStandIn;
using AudioService = AudioServiceStandIn;

}  // namespace app
