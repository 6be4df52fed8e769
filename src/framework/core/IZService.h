/*
 * Pure four-step interface, without the Register and UnRegister that managers and modules have.
 */
#pragma once

namespace framework {

class IZService {
public:
    virtual ~IZService() = default;
    virtual void Build() = 0;
    virtual void Begin() = 0;
    virtual void ReBegin() = 0;
    virtual void End() = 0;
};

}  // namespace framework
