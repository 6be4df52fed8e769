#pragma once
// The model of a screen triple: ZModel<TData> holds the screen's data record; ZModel<> holds nothing.
// Models are shared between the owning screen, the controller and the view.
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/mvc/ZModelData.h"

namespace framework {

template <class TData = void>
class ZModel;

template <>
class ZModel<void> {
public:
    virtual ~ZModel() = default;
};

template <class TData>
class ZModel : public ZModel<void> {
    static_assert(std::is_base_of_v<ZModelData, TData>);

public:
    using DataType = TData;
    explicit ZModel(std::shared_ptr<TData> data) : Data(std::move(data)) {}

    std::shared_ptr<TData> Data;
};

}  // namespace framework
