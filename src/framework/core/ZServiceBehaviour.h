#pragma once
// A service that lives on a scene object (it needs per-frame calls or scene-side parts).
#include "engine/core/Component.h"
#include "framework/core/IZService.h"

namespace framework {

class ZServiceBehaviour : public engine::Component, public IZService {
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
