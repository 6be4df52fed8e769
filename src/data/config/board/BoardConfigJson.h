#pragma once
// JSON form of the authored board and tile-kind records. Enumerations are written by name and read by name
// or number; a layout slot names its tile kind by type, colour and, for an arrow, direction, and is looked
// up among the loaded kinds. Readers answer none and describe the first problem when the text is not a
// valid record.
#include <memory>
#include <string>
#include <string_view>

#include "data/config/board/BoardScriptableConfigDataObject.h"

std::shared_ptr<BoardTileScriptableConfigData> ReadBoardTileConfigData(std::string_view text,
                                                                       std::string* error);
std::string WriteBoardTileConfigData(const BoardTileScriptableConfigData& kind);

// Layout slots are resolved through `tiles`. A board made at run time may leave its layout empty; an
// authored layout must be complete (every column and slot present).
std::shared_ptr<BoardScriptableConfigDataObject> ReadBoardConfigData(std::string_view text,
                                                                     const IBoardTileConfigDataLookup& tiles,
                                                                     std::string* error);
std::string WriteBoardConfigData(const BoardScriptableConfigDataObject& board);
