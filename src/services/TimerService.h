#pragma once
// The game's timer service: the framework's named timers and per-frame actions, with nothing to do at
// any step of its life.
#include "framework/services/ZTimerService.h"

namespace app {

class TimerService : public framework::ZTimerService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

}  // namespace app
