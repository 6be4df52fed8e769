#include "data/config/board/BoardConfigJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {
// Keeps a board's cell count far from integer overflow whatever a file says.
constexpr int kMaxBoardSide = 1024;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class E, class Parse>
E ReadEnum(const Json& value, const char* what, int count, Parse parse) {
    if (value.is_string()) {
        if (auto parsed = parse(value.get<std::string>())) return *parsed;
        throw ReadError(std::string(what) + " \"" + value.get<std::string>() + "\" is not a member");
    }
    if (value.is_number_integer()) {
        auto n = value.get<long long>();
        if (n >= 0 && n < count) return static_cast<E>(n);
        throw ReadError(std::string(what) + " " + std::to_string(n) + " is not a member");
    }
    throw ReadError(std::string(what) + " must be a name or a number");
}

BoardTileType ReadTileType(const Json& v) { return ReadEnum<BoardTileType>(v, "TileType", 4, ParseBoardTileType); }
BoardTileColorType ReadColor(const Json& v) {
    return ReadEnum<BoardTileColorType>(v, "TileColorType", kBoardTileColorTypeCount, ParseBoardTileColorType);
}
BoardTileArrowType ReadArrow(const Json& v) {
    return ReadEnum<BoardTileArrowType>(v, "ArrowType", 2, ParseBoardTileArrowType);
}

const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

int ReadInt(const Json& object, const char* name) {
    const Json* v = Member(object, name);
    if (!v) return 0;
    if (!v->is_number_integer()) throw ReadError(std::string(name) + " must be an integer");
    auto n = v->get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) throw ReadError(std::string(name) + " is out of range");
    return static_cast<int>(n);
}

bool ReadBool(const Json& object, const char* name) {
    const Json* v = Member(object, name);
    if (!v) return false;
    if (!v->is_boolean()) throw ReadError(std::string(name) + " must be true or false");
    return v->get<bool>();
}

std::string ReadString(const Json& object, const char* name) {
    const Json* v = Member(object, name);
    if (!v) return {};
    if (!v->is_string()) throw ReadError(std::string(name) + " must be a text");
    return v->get<std::string>();
}

const Json& RequireObject(const Json& v, const std::string& what) {
    if (!v.is_object()) throw ReadError(what + " must be an object");
    return v;
}

Json Parse(std::string_view text) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw ReadError("the text is not JSON");
    return json;
}

std::shared_ptr<BoardTileScriptableConfigData> TileFromJson(const Json& json) {
    RequireObject(json, "a tile kind");
    const Json* type = Member(json, "TileType");
    if (!type) throw ReadError("TileType is missing");
    std::shared_ptr<BoardTileScriptableConfigData> kind;
    switch (ReadTileType(*type)) {
        case BoardTileType::Default:
            kind = std::make_shared<DefaultBoardTileScriptableConfigData>();
            break;
        case BoardTileType::Arrow: {
            auto arrow = std::make_shared<ArrowBoardTileScriptableConfigData>();
            if (const Json* v = Member(json, "ArrowType")) arrow->ArrowType = ReadArrow(*v);
            kind = arrow;
            break;
        }
        case BoardTileType::Bomb: {
            auto bomb = std::make_shared<BombBoardTileScriptableConfigData>();
            bomb->AffectedVerticalAreaSize = ReadInt(json, "AffectedVerticalAreaSize");
            bomb->AffectedHorizontalAreaSize = ReadInt(json, "AffectedHorizontalAreaSize");
            kind = bomb;
            break;
        }
        case BoardTileType::Thunder: {
            auto thunder = std::make_shared<ThunderBoardTileScriptableConfigData>();
            thunder->BlastTileCount = ReadInt(json, "BlastTileCount");
            kind = thunder;
            break;
        }
    }
    kind->TileSprite = ReadString(json, "TileSprite");
    if (const Json* v = Member(json, "TileColorType")) kind->TileColorType = ReadColor(*v);
    kind->TileDistanceMultiplier = ReadInt(json, "TileDistanceMultiplier");
    return kind;
}

BoardTileConfigDataPtr ResolveSlot(const Json& slot, const IBoardTileConfigDataLookup& tiles, int column, int row) {
    std::string where = "the slot at column " + std::to_string(column) + ", row " + std::to_string(row);
    RequireObject(slot, where);
    const Json* type = Member(slot, "TileType");
    const Json* color = Member(slot, "TileColorType");
    if (!type || !color) throw ReadError(where + " needs TileType and TileColorType");
    BoardTileType t = ReadTileType(*type);
    BoardTileColorType c = ReadColor(*color);
    BoardTileConfigDataPtr kind;
    switch (t) {
        case BoardTileType::Default: kind = tiles.GetDefaultTileConfigData(c); break;
        case BoardTileType::Arrow: {
            const Json* arrow = Member(slot, "ArrowType");
            kind = tiles.GetArrowTileConfigData(c, arrow ? ReadArrow(*arrow) : BoardTileArrowType::Horizontal);
            break;
        }
        case BoardTileType::Bomb: kind = tiles.GetBombTileConfigData(c); break;
        case BoardTileType::Thunder: kind = tiles.GetThunderTileConfigData(c); break;
    }
    if (!kind)
        throw ReadError(where + " names a tile kind that is not loaded (" + std::string(ToString(t)) + " " +
                        std::string(ToString(c)) + ")");
    return kind;
}

std::shared_ptr<BoardScriptableConfigDataObject> BoardFromJson(const Json& json, const IBoardTileConfigDataLookup& tiles) {
    RequireObject(json, "a board");
    auto board = std::make_shared<BoardScriptableConfigDataObject>();
    board->Id = ReadString(json, "Id");
    if (const Json* dims = Member(json, "DimensionsData")) {
        RequireObject(*dims, "DimensionsData");
        board->DimensionsData.ColumnCount = ReadInt(*dims, "ColumnCount");
        board->DimensionsData.RowCount = ReadInt(*dims, "RowCount");
    }
    const auto& d = board->DimensionsData;
    if (d.ColumnCount < 1 || d.RowCount < 1 || d.ColumnCount > kMaxBoardSide || d.RowCount > kMaxBoardSide)
        throw ReadError("the board size " + std::to_string(d.ColumnCount) + "x" + std::to_string(d.RowCount) +
                        " is not between 1x1 and " + std::to_string(kMaxBoardSide) + "x" +
                        std::to_string(kMaxBoardSide));
    board->BoardWillBeCreatedInGame = ReadBool(json, "BoardWillBeCreatedInGame");
    board->SectionMinTileCount = ReadInt(json, "SectionMinTileCount");

    if (const Json* shares = Member(json, "TileColorTypePercentage")) {
        RequireObject(*shares, "TileColorTypePercentage");
        board->TileColorTypePercentage.clear();
        for (const auto& [name, value] : shares->items()) {
            auto color = ParseBoardTileColorType(name);
            if (!color) throw ReadError("TileColorTypePercentage: \"" + name + "\" is not a colour");
            if (!value.is_number()) throw ReadError("TileColorTypePercentage: " + name + " must be a number");
            board->TileColorTypePercentage.emplace_back(*color, value.get<float>());
        }
    }

    if (const Json* columns = Member(json, "BoardRowConfigDataArray")) {
        if (!columns->is_array()) throw ReadError("BoardRowConfigDataArray must be an array");
        int c = 0;
        for (const Json& column : *columns) {
            RequireObject(column, "column " + std::to_string(c));
            BoardRowConfigData row;
            const Json* slots = Member(column, "BoardTileConfigDataArray");
            if (slots && !slots->is_array())
                throw ReadError("column " + std::to_string(c) + ": BoardTileConfigDataArray must be an array");
            int count = slots ? static_cast<int>(slots->size()) : 0;
            row.CreateRow(count);
            for (int r = 0; r < count; ++r) {
                const Json& slot = (*slots)[static_cast<std::size_t>(r)];
                if (!slot.is_null()) row.BoardTileConfigDataArray[static_cast<std::size_t>(r)] = ResolveSlot(slot, tiles, c, r);
            }
            board->BoardRowConfigDataArray.push_back(std::move(row));
            ++c;
        }
    }

    std::string problem;
    if (!board->BoardWillBeCreatedInGame && !board->IsLayoutComplete(&problem))
        throw ReadError("the authored layout is incomplete: " + problem);
    return board;
}

Json SlotToJson(const BoardTileConfigDataPtr& kind) {
    if (!kind) return nullptr;
    Json slot = Json::object();
    slot["TileType"] = ToString(kind->TileType);
    slot["TileColorType"] = ToString(kind->TileColorType);
    if (const auto* arrow = AsArrow(kind.get())) slot["ArrowType"] = ToString(arrow->ArrowType);
    return slot;
}

template <class Read>
auto Guard(std::string* error, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<BoardTileScriptableConfigData> ReadBoardTileConfigData(std::string_view text, std::string* error) {
    return Guard(error, [&] { return TileFromJson(Parse(text)); });
}

std::string WriteBoardTileConfigData(const BoardTileScriptableConfigData& kind) {
    Json json = Json::object();
    json["TileSprite"] = kind.TileSprite;
    json["TileType"] = ToString(kind.TileType);
    json["TileColorType"] = ToString(kind.TileColorType);
    json["TileDistanceMultiplier"] = kind.TileDistanceMultiplier;
    switch (kind.TileType) {
        case BoardTileType::Default: break;
        case BoardTileType::Arrow:
            json["ArrowType"] = ToString(static_cast<const ArrowBoardTileScriptableConfigData&>(kind).ArrowType);
            break;
        case BoardTileType::Bomb: {
            const auto& bomb = static_cast<const BombBoardTileScriptableConfigData&>(kind);
            json["AffectedVerticalAreaSize"] = bomb.AffectedVerticalAreaSize;
            json["AffectedHorizontalAreaSize"] = bomb.AffectedHorizontalAreaSize;
            break;
        }
        case BoardTileType::Thunder:
            json["BlastTileCount"] = static_cast<const ThunderBoardTileScriptableConfigData&>(kind).BlastTileCount;
            break;
    }
    return json.dump();
}

std::shared_ptr<BoardScriptableConfigDataObject> ReadBoardConfigData(std::string_view text,
                                                                    const IBoardTileConfigDataLookup& tiles,
                                                                    std::string* error) {
    return Guard(error, [&] { return BoardFromJson(Parse(text), tiles); });
}

std::string WriteBoardConfigData(const BoardScriptableConfigDataObject& board) {
    Json json = Json::object();
    json["Id"] = board.Id;
    json["DimensionsData"] = {{"ColumnCount", board.DimensionsData.ColumnCount},
                              {"RowCount", board.DimensionsData.RowCount}};
    json["BoardWillBeCreatedInGame"] = board.BoardWillBeCreatedInGame;
    Json columns = Json::array();
    for (const auto& column : board.BoardRowConfigDataArray) {
        Json slots = Json::array();
        for (const auto& kind : column.BoardTileConfigDataArray) slots.push_back(SlotToJson(kind));
        columns.push_back({{"Size", column.Size}, {"BoardTileConfigDataArray", std::move(slots)}});
    }
    json["BoardRowConfigDataArray"] = std::move(columns);
    json["SectionMinTileCount"] = board.SectionMinTileCount;
    Json shares = Json::object();
    for (const auto& [color, share] : board.TileColorTypePercentage) shares[std::string(ToString(color))] = share;
    json["TileColorTypePercentage"] = std::move(shares);
    return json.dump();
}
