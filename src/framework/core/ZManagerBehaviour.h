#pragma once
// A manager that lives on a scene object, for rules that need the per-frame calls.
#include "engine/core/Component.h"
#include "framework/core/IZManager.h"
#include "framework/core/ZLifecycleSteps.h"

namespace framework {

class ZManagerBehaviour : public detail::ZLifecycleSteps<IZManager<>, engine::Component> {};

}  // namespace framework
