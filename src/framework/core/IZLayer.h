/*
 * Pure interface: implementers supply both steps, and owners may delete through it.
 */
#pragma once

namespace framework {

class IZLayer {
public:
    virtual ~IZLayer() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace framework
