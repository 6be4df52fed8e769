#pragma once
// Name tables for enumerations: what C++ cannot tell about an enum by itself (its declared values, their
// names and display descriptions). An enumeration takes part by specialising ZEnumTable in namespace
// framework, listing its values in declaration order:
//
//   template <> struct framework::ZEnumTable<BoosterType> {
//       static constexpr ZEnumEntry<BoosterType> entries[] = {
//           {BoosterType::Firecrackers, "Firecrackers"}, {BoosterType::ColorHaze, "ColorHaze", "Color
//           Haze"}};
//   };
#include <string_view>
#include <type_traits>

namespace framework {

template <class E>
struct ZEnumEntry {
    E value;
    std::string_view name;
    std::string_view description = {};  // empty: none declared
};

template <class E>
struct ZEnumTable;

template <class E>
concept ZEnumWithTable = std::is_enum_v<E> && requires {
    ZEnumTable<E>::entries;
};

}  // namespace framework
