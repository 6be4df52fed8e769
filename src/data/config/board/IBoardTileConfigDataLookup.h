#pragma once
// How the board rules find a tile kind by colour (and arrow direction). The tile-kind repository answers
// these; each lookup gives the first kind of that colour in its list, or none.
#include <memory>

#include "data/config/board/BoardTileScriptableConfigData.h"

using BoardTileConfigDataPtr = std::shared_ptr<const BoardTileScriptableConfigData>;

class IBoardTileConfigDataLookup {
public:
    virtual ~IBoardTileConfigDataLookup() = default;
    virtual BoardTileConfigDataPtr GetDefaultTileConfigData(BoardTileColorType colorType) const = 0;
    virtual BoardTileConfigDataPtr GetArrowTileConfigData(BoardTileColorType colorType,
                                                          BoardTileArrowType arrowType) const = 0;
    virtual BoardTileConfigDataPtr GetBombTileConfigData(BoardTileColorType colorType) const = 0;
    virtual BoardTileConfigDataPtr GetThunderTileConfigData(BoardTileColorType colorType) const = 0;
};
