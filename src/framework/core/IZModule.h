#pragma once
// IZModule<> is the plain module interface; IZModule<TData> adds SetData for a module with a record.
#include <memory>

namespace framework {

template <class TData = void>
class IZModule;

template <>
class IZModule<void> {
public:
    virtual ~IZModule() = default;
    virtual void Build() = 0;
    virtual void Begin() = 0;
    virtual void ReBegin() = 0;
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
    virtual void End() = 0;
};

template <class TData>
class IZModule : public IZModule<void> {
public:
    virtual void SetData(std::shared_ptr<TData> data) = 0;
};

}  // namespace framework
