#pragma once
// The data and presentation layers the container holds.
#include "app/scenes/PresentationLayer.h"
#include "data/DataLayer.h"

namespace app {

using DataLayer = ::DataLayer;

}  // namespace app
