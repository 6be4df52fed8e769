#pragma once
// What one tile on the board shows: the tile record of the rules' grid it stands for. The record lives in
// the rules' grid; the board keeps that grid's tiles alive while any of its tiles points at them.
#include "framework/mvc/ZModelData.h"
#include "game/rules/board/BoardTileData.h"

class BoardTileModelData final : public framework::ZModelData {
public:
    explicit BoardTileModelData(::BoardTileData* boardTileData) : BoardTileData(boardTileData) {}

    ::BoardTileData* BoardTileData;
};
