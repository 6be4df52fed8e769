// board-check: generates boards with the game's generator and counts those that hold a line of three or
// have no move, which a correct generator never makes.
//
//   board-check --size 8x8 [--count N] [--seed S]     an asset of that size with equal colour shares
//   board-check --board ID [--count N] [--seed S]     one of the game's packaged boards
//
// Prints "boards=N with_line=A without_move=B"; exits 1 when A or B is not 0, 2 when the input is wrong.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/config/board/BoardConfigJson.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "framework/core/ZExtensions.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/board/Match3BoardGenerator.h"

namespace fs = std::filesystem;

namespace {
constexpr int kMaxSide = 1024;

int Fail(const std::string& message) {
    std::fprintf(stderr, "board-check: %s\n", message.c_str());
    return 2;
}

// JSON files of a packaged folder, in name order.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The packaged tile kinds when there are any; otherwise one of every kind, which is all a generated board
// needs.
BoardTileConfigDataSet LoadTileKinds(const fs::path& folder) {
    BoardTileConfigDataSet kinds;
    int loaded = 0;
    for (const auto& file : JsonFiles(folder)) {
        std::string text, error;
        if (!engine::Paths::ReadTextFile(file.string(), text))
            continue;
        if (auto kind = ReadBoardTileConfigData(text, &error)) {
            kinds.Add(std::move(kind));
            ++loaded;
        }
    }
    return loaded ? kinds : BoardTileConfigDataSet::EveryKind();
}

std::shared_ptr<BoardScriptableConfigDataObject> FindBoard(const fs::path& folder, const std::string& id,
                                                           const IBoardTileConfigDataLookup& kinds,
                                                           std::string& problem) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        problem = "the game's boards are not packaged (no folder " + folder.string() + ")";
        return nullptr;
    }
    int boards = 0;
    for (const auto& file : JsonFiles(folder)) {
        std::string text;
        if (!engine::Paths::ReadTextFile(file.string(), text))
            continue;
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object() || !json.contains("DimensionsData"))
            continue;
        ++boards;
        auto member = json.find("Id");
        if (member == json.end() || !member->is_string() || member->get<std::string>() != id)
            continue;
        std::string error;
        auto board = ReadBoardConfigData(text, kinds, &error);
        if (!board)
            problem = file.string() + ": " + error;
        return board;
    }
    problem = "no board with id \"" + id + "\" among the " + std::to_string(boards) + " boards in " +
              folder.string();
    return nullptr;
}

bool ParseSize(const std::string& text, int& columns, int& rows) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    try {
        std::size_t end = 0;
        columns = std::stoi(text.substr(0, x), &end);
        if (end != x)
            return false;
        rows = std::stoi(text.substr(x + 1), &end);
        if (end != text.size() - x - 1)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    return columns >= 1 && rows >= 1 && columns <= kMaxSide && rows <= kMaxSide;
}

int ColorAt(const BoardTileGrid& grid, int c, int r) {
    const BoardTileData* tile = grid.At(c, r);
    return tile && tile->ConfigData ? static_cast<int>(tile->ConfigData->TileColorType) : -1;
}

bool HasLine(const BoardTileGrid& grid) {
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) {
            int k = ColorAt(grid, c, r);
            if (k < 0)
                continue;
            if (ColorAt(grid, c + 1, r) == k && ColorAt(grid, c + 2, r) == k)
                return true;
            if (ColorAt(grid, c, r + 1) == k && ColorAt(grid, c, r + 2) == k)
                return true;
        }
    return false;
}

// Whether exchanging any two neighbours of different colours puts one of them into a line of three: tried
// for real on a copy of the colours rather than through the game's own search.
bool HasMove(const BoardTileGrid& grid) {
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    std::vector<int> colors(static_cast<std::size_t>(columns * rows));
    auto at = [&](int c, int r) -> int& { return colors[static_cast<std::size_t>(c * rows + r)]; };
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            at(c, r) = ColorAt(grid, c, r);
    auto inLine = [&](int c, int r) {
        int k = at(c, r);
        auto run = [&](int dc, int dr) {
            int n = 0;
            for (int x = c + dc, y = r + dr; x >= 0 && y >= 0 && x < columns && y < rows && at(x, y) == k;
                 x += dc, y += dr)
                ++n;
            return n;
        };
        return k >= 0 && (run(1, 0) + run(-1, 0) >= 2 || run(0, 1) + run(0, -1) >= 2);
    };
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                int x = c + dc, y = r + dr;
                if (x >= columns || y >= rows || at(c, r) == at(x, y))
                    continue;
                std::swap(at(c, r), at(x, y));
                bool line = inLine(c, r) || inLine(x, y);
                std::swap(at(c, r), at(x, y));
                if (line)
                    return true;
            }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Generates boards with the game's generator and counts those with a line or without a move."};
    std::string size, boardId;
    int count = 1000;
    std::uint64_t seed = 1;
    auto* sizeOption = app.add_option("--size", size, "an asset of COLUMNSxROWS with equal colour shares");
    auto* boardOption = app.add_option("--board", boardId, "the id of one of the game's packaged boards");
    sizeOption->excludes(boardOption);
    boardOption->excludes(sizeOption);
    app.add_option("-n,--count", count, "how many boards to generate")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the random sources");
    CLI11_PARSE(app, argc, argv);
    if (size.empty() && boardId.empty())
        return Fail("give --size COLUMNSxROWS or --board ID");

    const fs::path scriptable = fs::path(engine::Paths::ResourcesRoot()) / "Data" / "Config" / "Scriptable";
    BoardTileConfigDataSet kinds = LoadTileKinds(scriptable / "BoardTile");

    std::shared_ptr<BoardScriptableConfigDataObject> asset;
    if (!size.empty()) {
        int columns = 0, rows = 0;
        if (!ParseSize(size, columns, rows))
            return Fail("--size wants COLUMNSxROWS between 1x1 and " + std::to_string(kMaxSide) + "x" +
                        std::to_string(kMaxSide) + ", not \"" + size + "\"");
        asset = std::make_shared<BoardScriptableConfigDataObject>();
        asset->Id = size;
        asset->DimensionsData = {columns, rows};
        asset->BoardWillBeCreatedInGame = true;
        asset->TileColorTypePercentage.clear();
        for (int c = 0; c < kBoardTileColorTypeCount; ++c)
            asset->TileColorTypePercentage.emplace_back(static_cast<BoardTileColorType>(c),
                                                        100.0f / kBoardTileColorTypeCount);
    } else {
        std::string problem;
        asset = FindBoard(scriptable / "Board", boardId, kinds, problem);
        if (!asset)
            return Fail(problem);
    }

    // The generator's own sources, seeded: the engine's range and the framework's shared generator.
    engine::Random::InitState(seed);
    framework::ZExtensions::SeedRng(seed ^ 0x9E3779B97F4A7C15ull);
    Match3BoardGenerator generator(kinds, BoardRandom::Default());

    int withLine = 0, withoutMove = 0;
    for (int n = 0; n < count; ++n) {
        BoardTileGrid grid = generator.GenerateBoard(*asset, BoardTileState::Idle);
        if (HasLine(grid))
            ++withLine;
        if (!HasMove(grid))
            ++withoutMove;
    }
    std::printf("boards=%d with_line=%d without_move=%d\n", count, withLine, withoutMove);
    return withLine == 0 && withoutMove == 0 ? 0 : 1;
}
