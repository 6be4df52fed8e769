#pragma once
// Something on screen that its owner can show and hide.
namespace framework {

class IZControl {
public:
    virtual ~IZControl() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace framework
