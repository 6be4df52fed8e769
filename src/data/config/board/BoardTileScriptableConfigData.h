#pragma once
// The authored tile kinds. Every tile of a board points at one of these for its type, colour, picture and
// race value; the kinds are shared and read-only once loaded.
#include <string>

#include "data/config/board/BoardTileEnums.h"

class BoardTileScriptableConfigData {
public:
    virtual ~BoardTileScriptableConfigData() = default;

    // Name of the tile's picture in the asset groups.
    std::string TileSprite;
    const BoardTileType TileType;
    BoardTileColorType TileColorType = BoardTileColorType::Red;
    // Race distance one blasted tile of this kind is worth.
    int TileDistanceMultiplier = 0;

protected:
    explicit BoardTileScriptableConfigData(BoardTileType type) : TileType(type) {}
    BoardTileScriptableConfigData(const BoardTileScriptableConfigData&) = default;
};

class DefaultBoardTileScriptableConfigData final : public BoardTileScriptableConfigData {
public:
    DefaultBoardTileScriptableConfigData() : BoardTileScriptableConfigData(BoardTileType::Default) {}
};

class ArrowBoardTileScriptableConfigData final : public BoardTileScriptableConfigData {
public:
    ArrowBoardTileScriptableConfigData() : BoardTileScriptableConfigData(BoardTileType::Arrow) {}
    // The line the arrow blasts.
    BoardTileArrowType ArrowType = BoardTileArrowType::Horizontal;
};

class BombBoardTileScriptableConfigData final : public BoardTileScriptableConfigData {
public:
    BombBoardTileScriptableConfigData() : BoardTileScriptableConfigData(BoardTileType::Bomb) {}
    int AffectedVerticalAreaSize = 0;
    int AffectedHorizontalAreaSize = 0;
};

class ThunderBoardTileScriptableConfigData final : public BoardTileScriptableConfigData {
public:
    ThunderBoardTileScriptableConfigData() : BoardTileScriptableConfigData(BoardTileType::Thunder) {}
    // How many random tiles its blast draws.
    int BlastTileCount = 0;
};

// The arrow direction of a kind, or none for every other type.
inline const ArrowBoardTileScriptableConfigData* AsArrow(const BoardTileScriptableConfigData* kind) {
    return kind && kind->TileType == BoardTileType::Arrow
               ? static_cast<const ArrowBoardTileScriptableConfigData*>(kind)
               : nullptr;
}
