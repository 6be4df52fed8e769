#pragma once
// The data and presentation layers the container holds. Until those layers exist it holds their
// stand-ins; each line names the one to replace.
#include "app/shell/DataLayerStandIn.h"
#include "app/shell/PresentationLayerStandIn.h"

namespace app {

using DataLayer = DataLayerStandIn;
using PresentationLayer = PresentationLayerStandIn;

}  // namespace app
