#pragma once
// One of the application's layers. A layer reports the end of its (de)initialisation through events of
// its own.
#include "framework/core/IZLayer.h"

namespace framework {

class ZLayer : public IZLayer {
public:
    void Init() final { OnInit(); }
    void DeInit() final { OnDeInit(); }

protected:
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
};

}  // namespace framework
