#pragma once
// A service that is a plain object. Each public step runs its hook once per call; the service keeps no
// state of its own, so the order of the steps is its owner's business.
#include "framework/core/IZService.h"

namespace framework {

class ZService : public IZService {
public:
    void Build() final { OnBuild(); }
    void Begin() final { OnBegin(); }
    void ReBegin() final { OnReBegin(); }
    void End() final { OnEnd(); }

protected:
    virtual void OnBuild() = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace framework
