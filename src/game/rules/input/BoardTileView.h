#pragma once
// The part of a tile's view the board input reads: the tile it shows. The board presentation sets it; the
// view's object carries a 2-D collider on the layer "BoardTile".
#include "engine/core/Component.h"
#include "game/rules/board/BoardTileData.h"

class BoardTileView : public engine::Component {
public:
    BoardTileData* Data = nullptr;
    bool WantsUpdate() const override { return false; }
};
