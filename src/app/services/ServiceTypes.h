#pragma once
// The kinds of the services the container holds but other parts of the game provide.
#include "app/assets/ResourceService.h"
#include "app/services/AudioService.h"
#include "app/services/HapticService.h"
#include "app/services/MobileNotificationsService.h"
