#pragma once
// The enumerations of the authored tile kinds, with the name tables their JSON and the logs use.
#include <optional>
#include <string_view>

enum class BoardTileType { Default = 0, Arrow = 1, Bomb = 2, Thunder = 3 };
enum class BoardTileColorType { Red = 0, Green = 1, Blue = 2, Yellow = 3, Purple = 4, Orange = 5 };
enum class BoardTileArrowType { Horizontal = 0, Vertical = 1 };

inline constexpr int kBoardTileColorTypeCount = 6;

std::string_view ToString(BoardTileType value);
std::string_view ToString(BoardTileColorType value);
std::string_view ToString(BoardTileArrowType value);

// Exact member names only; anything else is no value.
std::optional<BoardTileType> ParseBoardTileType(std::string_view name);
std::optional<BoardTileColorType> ParseBoardTileColorType(std::string_view name);
std::optional<BoardTileArrowType> ParseBoardTileArrowType(std::string_view name);
