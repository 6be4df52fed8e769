#pragma once

namespace framework {

template <class TData = void>
class IZManager;

template <>
class IZManager<void> {
public:
    virtual ~IZManager() = default;
    virtual void Build() = 0;
    virtual void Begin() = 0;
    virtual void ReBegin() = 0;
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
    virtual void End() = 0;
};

// The same six steps; a manager's record is set through the manager itself, not the interface.
template <class TData>
class IZManager : public IZManager<void> {};

}  // namespace framework
