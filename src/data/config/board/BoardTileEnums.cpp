/*
 * Gives the member names of the three tile enumerations, all through the same framework codec.
 */
#include "data/config/board/BoardTileEnums.h"

#include "framework/data/EnumCodec.h"

std::string_view ToString(BoardTileType value) {
    return framework::EnumCodec::Name(value);
}
std::string_view ToString(BoardTileColorType value) {
    return framework::EnumCodec::Name(value);
}
std::string_view ToString(BoardTileArrowType value) {
    return framework::EnumCodec::Name(value);
}
