/*
 * Pairs each tile enumeration with a compile-time table of its values and spellings, made by
 * specialising a framework template. A new member needs a table entry beside its enumerator.
 */
#pragma once
// The enumerations of the authored tile kinds, with the name tables their JSON and the logs use.
#include <string_view>

#include "framework/core/ZEnum.h"

// Board records may give a member by number as well as by name, so renumbering changes what such
// text means.
enum class BoardTileType { Default = 0, Arrow = 1, Bomb = 2, Thunder = 3 };
enum class BoardTileColorType { Red = 0, Green = 1, Blue = 2, Yellow = 3, Purple = 4, Orange = 5 };
enum class BoardTileArrowType { Horizontal = 0, Vertical = 1 };

// Must follow the enumeration: the colours run from 0 to 5 without gaps, so each value is below
// this count.
inline constexpr int kBoardTileColorTypeCount = 6;

// A specialisation has to be declared before its first use, so the tables stand in the header next
// to their enumerations.
template <>
struct framework::ZEnumTable<BoardTileType> {
    static constexpr ZEnumEntry<BoardTileType> entries[] = {{BoardTileType::Default, "Default"},
                                                            {BoardTileType::Arrow, "Arrow"},
                                                            {BoardTileType::Bomb, "Bomb"},
                                                            {BoardTileType::Thunder, "Thunder"}};
};
template <>
struct framework::ZEnumTable<BoardTileColorType> {
    static constexpr ZEnumEntry<BoardTileColorType> entries[] = {
        {BoardTileColorType::Red, "Red"},       {BoardTileColorType::Green, "Green"},
        {BoardTileColorType::Blue, "Blue"},     {BoardTileColorType::Yellow, "Yellow"},
        {BoardTileColorType::Purple, "Purple"}, {BoardTileColorType::Orange, "Orange"}};
};
template <>
struct framework::ZEnumTable<BoardTileArrowType> {
    static constexpr ZEnumEntry<BoardTileArrowType> entries[] = {
        {BoardTileArrowType::Horizontal, "Horizontal"}, {BoardTileArrowType::Vertical, "Vertical"}};
};

// The member's name; empty for a value that is not a member.
std::string_view ToString(BoardTileType value);
std::string_view ToString(BoardTileColorType value);
std::string_view ToString(BoardTileArrowType value);
