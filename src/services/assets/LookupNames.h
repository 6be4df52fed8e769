#pragma once
// Small helpers the sprite, colour and material lookups share: an enumeration value as the text the
// asset names use (its name; an undeclared value its number), and the asset-group keys.
#include <string>

#include "framework/data/EnumCodec.h"

namespace app::lookup {

inline constexpr const char* RemoteCommon = "Remote_Common";
inline constexpr const char* Lobby = "Lobby";
inline constexpr const char* Game = "Game";
inline constexpr const char* Init = "Init";

template <class E>
std::string Name(E value) {
    return framework::EnumCodec::NameOrNumber(value);
}

// The entry of a table indexed by an enumeration's value, or `otherwise` outside the table.
template <class E, std::size_t N>
std::string ByIndex(E value, const char* const (&table)[N], const char* otherwise = "") {
    const auto i = static_cast<long long>(value);
    return i >= 0 && i < static_cast<long long>(N) ? table[i] : otherwise;
}

}  // namespace app::lookup
