/*
 * Looks up a state's text through the shared enum codec.
 */
#include "game/rules/board/BoardTileState.h"

#include "framework/data/EnumCodec.h"

std::string_view ToString(BoardTileState state) {
    return framework::EnumCodec::Name(state);
}
