#pragma once
// The kinds of the services the container holds but other parts of the game provide.
#include "services/assets/ResourceService.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"
#include "services/platform/IMobileNotificationsService.h"
