#pragma once
// ZModuleBehaviour<> is a plain object like ZModule<>; ZModuleBehaviour<TData> lives on a scene object and
// gets its record only through SetData or Data.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "framework/core/IZModule.h"
#include "framework/core/ZLifecycleSteps.h"
#include "framework/core/ZModuleData.h"

namespace framework {

template <class TData = void>
class ZModuleBehaviour;

template <>
class ZModuleBehaviour<void> : public detail::ZLifecycleSteps<IZModule<>> {};

template <class TData>
class ZModuleBehaviour : public detail::ZLifecycleSteps<IZModule<TData>, engine::Component> {
    static_assert(std::is_base_of_v<ZModuleData, TData>);

public:
    void SetData(std::shared_ptr<TData> data) final {
        Data = data;
        OnSetData(std::move(data));
    }

    std::shared_ptr<TData> Data;

protected:
    virtual void OnSetData(std::shared_ptr<TData>) {}
};

}  // namespace framework
