#pragma once
// The two notifications every layer gives: its initialisation or de-initialisation has completed.
// Plain events (the layer and empty arguments), raised through ZExtensions::Raise.
#include "framework/core/IZLayer.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace app {

using LayerEvent = framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>;

}  // namespace app
