/*
 * Joins the shared lifecycle steps with an optional record that other holders may share.
 */
#pragma once
// ZManager<> holds game rules as a plain object; ZManager<TData> carries a record like ZModule<TData>.
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/IZManager.h"
#include "framework/core/ZLifecycleSteps.h"
#include "framework/core/ZManagerData.h"

namespace framework {

template <class TData = void>
class ZManager;

template <>
class ZManager<void> : public detail::ZLifecycleSteps<IZManager<>> {};

template <class TData>
class ZManager : public detail::ZLifecycleSteps<IZManager<TData>> {
    static_assert(std::is_base_of_v<ZManagerData, TData>);

public:
    // OnSetData does not run for this first record, only for later SetData calls.
    explicit ZManager(std::shared_ptr<TData> data) : Data(std::move(data)) {}

    void SetData(std::shared_ptr<TData> data) {
        // Stored before the hook runs, so OnSetData already finds the new record in Data.
        Data = data;
        OnSetData(std::move(data));
    }

    // Assigning this directly skips OnSetData.
    std::shared_ptr<TData> Data;

protected:
    virtual void OnSetData(std::shared_ptr<TData>) {}
};

}  // namespace framework
