#include "data/config/board/BoardTileEnums.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 4> kTypeNames{"Default", "Arrow", "Bomb", "Thunder"};
constexpr std::array<std::string_view, 6> kColorNames{"Red", "Green", "Blue", "Yellow", "Purple", "Orange"};
constexpr std::array<std::string_view, 2> kArrowNames{"Horizontal", "Vertical"};

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view{};
}

template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}
}  // namespace

std::string_view ToString(BoardTileType value) { return NameOf(kTypeNames, value); }
std::string_view ToString(BoardTileColorType value) { return NameOf(kColorNames, value); }
std::string_view ToString(BoardTileArrowType value) { return NameOf(kArrowNames, value); }

std::optional<BoardTileType> ParseBoardTileType(std::string_view name) {
    return Parse<BoardTileType>(kTypeNames, name);
}
std::optional<BoardTileColorType> ParseBoardTileColorType(std::string_view name) {
    return Parse<BoardTileColorType>(kColorNames, name);
}
std::optional<BoardTileArrowType> ParseBoardTileArrowType(std::string_view name) {
    return Parse<BoardTileArrowType>(kArrowNames, name);
}
