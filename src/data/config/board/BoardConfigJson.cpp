/*
 * Reads and writes tile kinds and boards as JSON text. A tile kind is stored in full, while a
 * board stores for each slot only what is needed to find its kind again, so tile kinds have to be
 * loaded before a board is read. The internal readers report trouble by throwing, and Guard turns
 * that into a null result and an error text at the two public read functions. Boards are checked
 * after parsing, for size first and then for a complete layout or a possible move.
 */
#include "data/config/board/BoardConfigJson.h"

#include <stdexcept>

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
// Keeps a board's cell count far from integer overflow whatever a file says.
constexpr int kMaxBoardSide = 1024;

// Parsing with exceptions off yields a discarded value for malformed or empty text, which becomes
// one short message in place of the library's own.
Json Parse(std::string_view text) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded())
        ZJson::Fail("the text is not JSON");
    return json;
}

std::shared_ptr<BoardTileScriptableConfigData> TileFromJson(const Json& json) {
    ZJson::RequireObject(json, "a tile kind");
    std::shared_ptr<BoardTileScriptableConfigData> kind;
    // TileType comes first because it picks the class to create. A new type needs a case here,
    // since kind is dereferenced right after the switch.
    switch (ZJson::Require<BoardTileType>(json, "TileType")) {
        case BoardTileType::Default:
            kind = std::make_shared<DefaultBoardTileScriptableConfigData>();
            break;
        case BoardTileType::Arrow: {
            auto arrow = std::make_shared<ArrowBoardTileScriptableConfigData>();
            ZJson::Read(json, "ArrowType", arrow->ArrowType);
            kind = arrow;
            break;
        }
        case BoardTileType::Bomb: {
            auto bomb = std::make_shared<BombBoardTileScriptableConfigData>();
            ZJson::Read(json, "AffectedVerticalAreaSize", bomb->AffectedVerticalAreaSize);
            ZJson::Read(json, "AffectedHorizontalAreaSize", bomb->AffectedHorizontalAreaSize);
            kind = bomb;
            break;
        }
        case BoardTileType::Thunder: {
            auto thunder = std::make_shared<ThunderBoardTileScriptableConfigData>();
            ZJson::Read(json, "BlastTileCount", thunder->BlastTileCount);
            kind = thunder;
            break;
        }
    }
    ZJson::Read(json, "TileSprite", kind->TileSprite);
    ZJson::Read(json, "TileColorType", kind->TileColorType);
    ZJson::Read(json, "TileDistanceMultiplier", kind->TileDistanceMultiplier);
    return kind;
}

// Turns a slot's type, colour and, for arrows, direction into the shared kind held by the lookup.
// No new kind is built, so slots that name the same combination share one object.
BoardTileConfigDataPtr ResolveSlot(const Json& slot, const IBoardTileConfigDataLookup& tiles, int column,
                                   int row) {
    // Built before the try so that the catch can put it in front of the reason, as in "the slot at
    // column 2, row 0: ...".
    const std::string where = "the slot at column " + std::to_string(column) + ", row " + std::to_string(row);
    try {
        ZJson::RequireObject(slot, where);
        auto type = ZJson::Require<BoardTileType>(slot, "TileType");
        auto color = ZJson::Require<BoardTileColorType>(slot, "TileColorType");
        BoardTileConfigDataPtr kind;
        switch (type) {
            case BoardTileType::Default:
                kind = tiles.GetDefaultTileConfigData(color);
                break;
            case BoardTileType::Arrow:
                // The direction is optional in a slot: one that omits it is looked up as a
                // horizontal arrow.
                kind = tiles.GetArrowTileConfigData(
                    color, ZJson::ReadOr(slot, "ArrowType", BoardTileArrowType::Horizontal));
                break;
            case BoardTileType::Bomb:
                kind = tiles.GetBombTileConfigData(color);
                break;
            case BoardTileType::Thunder:
                kind = tiles.GetThunderTileConfigData(color);
                break;
        }
        // A null kind must not pass as a result, because a null pointer in the board stands for an
        // empty slot.
        if (!kind)
            ZJson::Fail("it names a tile kind that is not loaded (" + std::string(ToString(type)) + " " +
                        std::string(ToString(color)) + ")");
        return kind;
    } catch (const std::exception& e) {
        ZJson::Fail(where + ": " + e.what());
    }
}

std::shared_ptr<BoardScriptableConfigDataObject> BoardFromJson(const Json& json,
                                                               const IBoardTileConfigDataLookup& tiles) {
    ZJson::RequireObject(json, "a board");
    auto board = std::make_shared<BoardScriptableConfigDataObject>();
    ZJson::Read(json, "Id", board->Id);
    if (const Json* dims = ZJson::Find(json, "DimensionsData")) {
        ZJson::RequireObject(*dims, "DimensionsData");
        ZJson::Read(*dims, "ColumnCount", board->DimensionsData.ColumnCount);
        ZJson::Read(*dims, "RowCount", board->DimensionsData.RowCount);
    }
    const auto& d = board->DimensionsData;
    // Both ends are allowed, so 1x1 and 1024x1024 (1,048,576 cells) pass while 0x5 and 1025x1
    // fail. It runs before the layout checks, which depend on the size.
    if (d.ColumnCount < 1 || d.RowCount < 1 || d.ColumnCount > kMaxBoardSide || d.RowCount > kMaxBoardSide)
        ZJson::Fail("the board size " + std::to_string(d.ColumnCount) + "x" + std::to_string(d.RowCount) +
                    " is not between 1x1 and " + std::to_string(kMaxBoardSide) + "x" +
                    std::to_string(kMaxBoardSide));
    ZJson::Read(json, "BoardWillBeCreatedInGame", board->BoardWillBeCreatedInGame);
    ZJson::Read(json, "SectionMinTileCount", board->SectionMinTileCount);
    if (const Json* shares = ZJson::Find(json, "TileColorTypePercentage")) {
        try {
            board->TileColorTypePercentage = ZJson::ReadMap<BoardTileColorType, float>(*shares);
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"TileColorTypePercentage\": ") + e.what());
        }
    }

    if (const Json* columns = ZJson::Find(json, "BoardRowConfigDataArray")) {
        if (!columns->is_array())
            ZJson::Fail("\"BoardRowConfigDataArray\" must be an array");
        int c = 0;
        // The outer array runs over columns and the inner one over rows, despite the Row in the
        // names, so a slot is addressed as column c, then row r.
        for (const Json& column : *columns) {
            ZJson::RequireObject(column, "column " + std::to_string(c));
            const Json* slots = ZJson::Find(column, "BoardTileConfigDataArray");
            if (slots && !slots->is_array())
                ZJson::Fail("column " + std::to_string(c) +
                            ": \"BoardTileConfigDataArray\" must be an array");
            // The length comes from the slot array itself. The "Size" that WriteBoardConfigData
            // puts beside it is not read, so editing that number in a file has no effect.
            BoardRowConfigData row(slots ? static_cast<int>(slots->size()) : 0);
            for (int r = 0; r < row.Size; ++r) {
                const Json& slot = (*slots)[static_cast<std::size_t>(r)];
                // A null slot is skipped and its place stays as constructed. Whether such a gap is
                // acceptable is decided by the layout check further down.
                if (!slot.is_null())
                    row.BoardTileConfigDataArray[static_cast<std::size_t>(r)] =
                        ResolveSlot(slot, tiles, c, r);
            }
            board->BoardRowConfigDataArray.push_back(std::move(row));
            ++c;
        }
    }

    std::string problem;
    // Only an authored layout has to be complete. A board to be created in game may come with
    // missing or partly filled columns.
    if (!board->BoardWillBeCreatedInGame && !board->IsLayoutComplete(&problem))
        ZJson::Fail("the authored layout is incomplete: " + problem);
    // A board made in game from its shares that can never have a move would be regenerated for ever.
    // (An authored layout sets its own first board; the game stops regenerating it when no board of
    // its shares has a move either.)
    if (board->BoardWillBeCreatedInGame && !board->CanHoldAMove(&problem))
        ZJson::Fail(problem);
    return board;
}

// Writes the counterpart of what ResolveSlot reads, with null for an empty slot. Sprite,
// multiplier and area sizes are left out, so they come from the loaded kind when the board is read
// back.
Json SlotToJson(const BoardTileConfigDataPtr& kind) {
    if (!kind)
        return nullptr;
    Json slot = Json::object();
    slot["TileType"] = ZJson::ByName(kind->TileType);
    slot["TileColorType"] = ZJson::ByName(kind->TileColorType);
    if (const auto* arrow = AsArrow(kind.get()))
        slot["ArrowType"] = ZJson::ByName(arrow->ArrowType);
    return slot;
}

// Runs a reader and maps any std::exception to nullptr, so the reader's result type must be
// constructible from nullptr. The error pointer may be null, and on success its text is left
// untouched, so callers should test the result and not the text.
template <class Read>
auto Guard(std::string* error, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<BoardTileScriptableConfigData> ReadBoardTileConfigData(std::string_view text,
                                                                       std::string* error) {
    return Guard(error, [&] { return TileFromJson(Parse(text)); });
}

// Writes the shared fields and then those of the concrete type, under the keys TileFromJson reads.
std::string WriteBoardTileConfigData(const BoardTileScriptableConfigData& kind) {
    Json json = Json::object();
    json["TileSprite"] = kind.TileSprite;
    json["TileType"] = ZJson::ByName(kind.TileType);
    json["TileColorType"] = ZJson::ByName(kind.TileColorType);
    json["TileDistanceMultiplier"] = kind.TileDistanceMultiplier;
    // TileType alone selects the downcast, so it must agree with the object's real class. A base
    // object labelled Bomb would be read past its own fields.
    switch (kind.TileType) {
        case BoardTileType::Default:
            break;
        case BoardTileType::Arrow:
            json["ArrowType"] =
                ZJson::ByName(static_cast<const ArrowBoardTileScriptableConfigData&>(kind).ArrowType);
            break;
        case BoardTileType::Bomb: {
            const auto& bomb = static_cast<const BombBoardTileScriptableConfigData&>(kind);
            json["AffectedVerticalAreaSize"] = bomb.AffectedVerticalAreaSize;
            json["AffectedHorizontalAreaSize"] = bomb.AffectedHorizontalAreaSize;
            break;
        }
        case BoardTileType::Thunder:
            json["BlastTileCount"] =
                static_cast<const ThunderBoardTileScriptableConfigData&>(kind).BlastTileCount;
            break;
    }
    return json.dump();
}

// The tiles lookup is used only during the call, but the board keeps shared pointers to the kinds
// it returned.
std::shared_ptr<BoardScriptableConfigDataObject> ReadBoardConfigData(std::string_view text,
                                                                     const IBoardTileConfigDataLookup& tiles,
                                                                     std::string* error) {
    return Guard(error, [&] { return BoardFromJson(Parse(text), tiles); });
}

// Performs no checks of its own, so an incomplete authored board can be written but is refused
// when read. Reading it back also needs a lookup that holds every kind the slots name.
std::string WriteBoardConfigData(const BoardScriptableConfigDataObject& board) {
    Json json = Json::object();
    json["Id"] = board.Id;
    Json dims = Json::object();
    dims["ColumnCount"] = board.DimensionsData.ColumnCount;
    dims["RowCount"] = board.DimensionsData.RowCount;
    json["DimensionsData"] = std::move(dims);
    json["BoardWillBeCreatedInGame"] = board.BoardWillBeCreatedInGame;
    Json columns = Json::array();
    for (const auto& column : board.BoardRowConfigDataArray) {
        Json slots = Json::array();
        // Empty slots are written as null, not dropped, because a slot's position in the array is
        // its row.
        for (const auto& kind : column.BoardTileConfigDataArray)
            slots.push_back(SlotToJson(kind));
        Json entry = Json::object();
        entry["Size"] = column.Size;
        entry["BoardTileConfigDataArray"] = std::move(slots);
        columns.push_back(std::move(entry));
    }
    json["BoardRowConfigDataArray"] = std::move(columns);
    json["SectionMinTileCount"] = board.SectionMinTileCount;
    json["TileColorTypePercentage"] = ZJson::WriteMap(board.TileColorTypePercentage);
    return json.dump();
}
