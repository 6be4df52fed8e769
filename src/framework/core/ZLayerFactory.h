/*
 * Builds a default-constructed layer of the type named at compile time; the caller alone owns it.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "framework/core/IZLayer.h"

namespace framework {

struct ZLayerFactory {
    template <class TLayer>
    static std::unique_ptr<TLayer> CreateLayer() {
        static_assert(std::is_base_of_v<IZLayer, TLayer>);
        return std::make_unique<TLayer>();
    }
};

}  // namespace framework
