/*
 * Keeps tile kinds in one list per type, with arrows split by direction, and answers lookups by
 * scanning a single list for a colour. Filing picks the list once, from the type and direction the
 * kind has at that moment, and the lookups repeat the same choice. A kind must therefore be
 * complete before it is added.
 */
#include "game/rules/board/BoardTileConfigDataSet.h"

BoardTileConfigDataSet BoardTileConfigDataSet::EveryKind() {
    BoardTileConfigDataSet set;
    // Sets the colour while the kind is still writable and owned here, then hands the pointer
    // over.
    auto add = [&set](auto kind, BoardTileColorType color) {
        kind->TileColorType = color;
        set.Add(std::move(kind));
    };
    // Adds five kinds per colour. The cast needs the colour values to run from 0 without gaps.
    for (int c = 0; c < kBoardTileColorTypeCount; ++c) {
        auto color = static_cast<BoardTileColorType>(c);
        add(std::make_shared<DefaultBoardTileScriptableConfigData>(), color);
        add(std::make_shared<ArrowBoardTileScriptableConfigData>(), color);
        auto vertical = std::make_shared<ArrowBoardTileScriptableConfigData>();
        vertical->ArrowType = BoardTileArrowType::Vertical;
        add(std::move(vertical), color);
        add(std::make_shared<BombBoardTileScriptableConfigData>(), color);
        add(std::make_shared<ThunderBoardTileScriptableConfigData>(), color);
    }
    return set;
}

void BoardTileConfigDataSet::Add(BoardTileConfigDataPtr kind) {
    // Keeps null out of the lists, which lets First read every entry unchecked.
    if (!kind)
        return;
    switch (kind->TileType) {
        case BoardTileType::Default:
            _default.push_back(std::move(kind));
            break;
        case BoardTileType::Arrow:
            (AsArrow(kind.get())->ArrowType == BoardTileArrowType::Vertical ? _vertical : _horizontal)
                .push_back(std::move(kind));
            break;
        case BoardTileType::Bomb:
            _bomb.push_back(std::move(kind));
            break;
        case BoardTileType::Thunder:
            _thunder.push_back(std::move(kind));
            break;
    }
}

BoardTileConfigDataPtr BoardTileConfigDataSet::First(const std::vector<BoardTileConfigDataPtr>& list,
                                                     BoardTileColorType color) {
    // The earliest added wins: a second red bomb is stored but never returned.
    for (const auto& kind : list)
        if (kind->TileColorType == color)
            return kind;
    // Callers must expect null for a colour that was never added.
    return nullptr;
}

BoardTileConfigDataPtr BoardTileConfigDataSet::GetDefaultTileConfigData(BoardTileColorType colorType) const {
    return First(_default, colorType);
}
BoardTileConfigDataPtr BoardTileConfigDataSet::GetArrowTileConfigData(BoardTileColorType colorType,
                                                                      BoardTileArrowType arrowType) const {
    // Anything but Vertical counts as horizontal, just as in Add, so both sides agree on the list.
    return First(arrowType == BoardTileArrowType::Vertical ? _vertical : _horizontal, colorType);
}
BoardTileConfigDataPtr BoardTileConfigDataSet::GetBombTileConfigData(BoardTileColorType colorType) const {
    return First(_bomb, colorType);
}
BoardTileConfigDataPtr BoardTileConfigDataSet::GetThunderTileConfigData(BoardTileColorType colorType) const {
    return First(_thunder, colorType);
}
