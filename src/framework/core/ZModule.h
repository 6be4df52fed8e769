#pragma once
// ZModule<> is a plain module; ZModule<TData> carries a record, handed in at construction or through
// SetData (which then calls OnSetData). Writing Data directly calls no hook.
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/IZModule.h"
#include "framework/core/ZLifecycleSteps.h"
#include "framework/core/ZModuleData.h"

namespace framework {

template <class TData = void>
class ZModule;

template <>
class ZModule<void> : public detail::ZLifecycleSteps<IZModule<>> {};

template <class TData>
class ZModule : public detail::ZLifecycleSteps<IZModule<TData>> {
    static_assert(std::is_base_of_v<ZModuleData, TData>);

public:
    explicit ZModule(std::shared_ptr<TData> data) : Data(std::move(data)) {}

    void SetData(std::shared_ptr<TData> data) final {
        Data = data;
        OnSetData(std::move(data));
    }

    std::shared_ptr<TData> Data;

protected:
    virtual void OnSetData(std::shared_ptr<TData>) {}
};

}  // namespace framework
