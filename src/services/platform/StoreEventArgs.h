#pragma once
// The store's purchase event records live with the store manager, which raises them; the start-up's
// services know them by this header too.
#include "managers/store/StoreEventArgs.h"
