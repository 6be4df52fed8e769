#include "game/rules/board/BoardTileState.h"

#include <array>

std::string_view ToString(BoardTileState state) {
    static constexpr std::array<std::string_view, 8> kNames{
        "Spawning", "Shifting", "Idle", "Selected", "Verified", "Blasted", "ConvertToSpecialTile", "ColorChanged"};
    auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}
