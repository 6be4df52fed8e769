#pragma once
// The data and presentation layers the container holds. Until the presentation layer exists it holds
// its stand-in; the line below names the one to replace.
#include "app/shell/PresentationLayerStandIn.h"
#include "data/DataLayer.h"

namespace app {

using DataLayer = ::DataLayer;
using PresentationLayer = PresentationLayerStandIn;

}  // namespace app
