#pragma once
// Tile kinds held in memory, sorted into the lists the lookups walk (plain, horizontal arrows, vertical
// arrows, bombs, thunders), each lookup answering the first kind of its colour. Tools and tests use it
// where the loaded tile-kind repository is not at hand.
#include <vector>

#include "data/config/board/IBoardTileConfigDataLookup.h"

class BoardTileConfigDataSet final : public IBoardTileConfigDataLookup {
public:
    // One kind of every type, colour and arrow direction, without picture and with zero values.
    static BoardTileConfigDataSet EveryKind();

    // Files the kind into its list, behind the kinds already there.
    void Add(BoardTileConfigDataPtr kind);

    BoardTileConfigDataPtr GetDefaultTileConfigData(BoardTileColorType colorType) const override;
    BoardTileConfigDataPtr GetArrowTileConfigData(BoardTileColorType colorType,
                                                  BoardTileArrowType arrowType) const override;
    BoardTileConfigDataPtr GetBombTileConfigData(BoardTileColorType colorType) const override;
    BoardTileConfigDataPtr GetThunderTileConfigData(BoardTileColorType colorType) const override;

private:
    static BoardTileConfigDataPtr First(const std::vector<BoardTileConfigDataPtr>& list,
                                        BoardTileColorType color);

    std::vector<BoardTileConfigDataPtr> _default, _horizontal, _vertical, _bomb, _thunder;
};
