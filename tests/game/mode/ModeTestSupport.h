#pragma once
// Shared with the game scene's tests: the helpers live in the test support.
#include "support/game/mode/ModeTestSupport.h"
