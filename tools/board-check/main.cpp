// board-check: generates boards with the game's generator and counts those that hold a line of three or
// have no move, which a correct generator never makes.
//
//   board-check --size 8x8 [--count N] [--seed S]     an asset of that size with equal colour shares
//   board-check --board ID [--count N] [--seed S]     one of the game's packaged boards, found through the
//                                                    manifest of Data/Config/Scriptable/Board
//
// Prints "boards=N with_line=A without_move=B"; exits 1 when A or B is not 0, 2 when the input is wrong.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CommandLine.h"
#include "data/config/board/BoardConfigJson.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/AuthoredAssetFolder.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/board/Match3BoardGenerator.h"

namespace {
// Limits each side of a --size board. HasMove multiplies columns by rows as int, and at the
// largest size, 1024 x 1024, that gives 1,048,576, far below an int's limit.
constexpr int kMaxSide = 1024;

// Returns the exit code after printing, so main can end with `return Fail(...)`. The text goes to
// stderr, which leaves stdout to the result line.
int Fail(const std::string& message) {
    std::fprintf(stderr, "board-check: %s\n", message.c_str());
    return 2;
}

constexpr const char* kBoardFolder = "Data/Config/Scriptable/Board";
constexpr const char* kTileFolder = "Data/Config/Scriptable/BoardTile";

// LoadTileKinds passes over manifest entries whose type is not named here, without an error, so a
// further tile type has to be added here before its assets are loaded.
bool IsTileKindType(const std::string& type) {
    return type == "DefaultBoardTileScriptableConfigData" || type == "ArrowBoardTileScriptableConfigData" ||
           type == "BombBoardTileScriptableConfigData" || type == "ThunderBoardTileScriptableConfigData";
}

// The packaged tile kinds, in manifest order; when none are packaged, one of every kind, which is all a
// generated board needs.
bool LoadTileKinds(BoardTileConfigDataSet& kinds, std::string& problem) {
    // Counts the kinds added, not the manifest's entries, so a manifest that lists nothing but
    // other types also ends in the EveryKind set.
    int loaded = 0;
    try {
        for (const auto& entry : framework::AuthoredAssetFolder::ReadManifest(kTileFolder)) {
            if (!IsTileKindType(entry.Type))
                continue;
            std::string error;
            auto kind = ReadBoardTileConfigData(
                framework::AuthoredAssetFolder::ReadAsset(kTileFolder, entry.Name), &error);
            // One unreadable kind ends the load instead of being skipped. The kinds read before it
            // are then already in the set, so the caller must not use the set after a false
            // result.
            if (!kind) {
                problem = framework::AuthoredAssetFolder::AssetLabel(kTileFolder, entry.Name) + ": " + error;
                return false;
            }
            kinds.Add(std::move(kind));
            ++loaded;
        }
    } catch (const std::exception& e) {
        // An exception from the manifest or an asset becomes a problem text too, so main has one
        // failure path for both.
        problem = e.what();
        return false;
    }
    if (!loaded)
        kinds = BoardTileConfigDataSet::EveryKind();
    return true;
}

// The first packaged board, in manifest order, whose Id is `id`.
std::shared_ptr<BoardScriptableConfigDataObject> FindBoard(const std::string& id,
                                                           const IBoardTileConfigDataLookup& kinds,
                                                           std::string& problem) {
    const std::string folder = engine::Paths::ResourcesRoot() + "/" + kBoardFolder;
    try {
        auto entries = framework::AuthoredAssetFolder::ReadManifest(kBoardFolder);
        // An empty manifest gets its own message, which tells boards that were never packaged from
        // an id that matches none of them.
        if (entries.empty()) {
            problem = "the game's boards are not packaged (no boards listed in " + folder + "/" +
                      framework::AuthoredAssetFolder::kManifestName + ")";
            return nullptr;
        }
        int boards = 0;
        for (const auto& entry : entries) {
            if (entry.Type != "BoardScriptableConfigDataObject")
                continue;
            ++boards;
            std::string error;
            auto board = ReadBoardConfigData(
                framework::AuthoredAssetFolder::ReadAsset(kBoardFolder, entry.Name), kinds, &error);
            // A board that cannot be read ends the search, even if a later one has the wanted id.
            // Boards after the match are not read, so an error in one of those does not show.
            if (!board) {
                problem = framework::AuthoredAssetFolder::AssetLabel(kBoardFolder, entry.Name) + ": " + error;
                return nullptr;
            }
            if (board->Id == id)
                return board;
        }
        problem =
            "no board with id \"" + id + "\" among the " + std::to_string(boards) + " boards in " + folder;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    return nullptr;
}

// Splits at the first x of either case, so 8x8 and 8X8 both work. After a false result columns and
// rows may already be overwritten.
bool ParseSize(const std::string& text, int& columns, int& rows) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    try {
        std::size_t end = 0;
        columns = std::stoi(text.substr(0, x), &end);
        // std::stoi stops at the first character that is no digit without failing, so the count it
        // used must equal the part's length. "8ax8" has its x at 2 but stoi ends at 1, and "8x8x2"
        // leaves "8x2", of which stoi uses 1 of 3 characters.
        if (end != x)
            return false;
        rows = std::stoi(text.substr(x + 1), &end);
        if (end != text.size() - x - 1)
            return false;
    } catch (const std::exception&) {
        // std::stoi throws when a side is missing, as in "x8", or does not fit an int.
        return false;
    }
    return columns >= 1 && rows >= 1 && columns <= kMaxSide && rows <= kMaxSide;
}

// Gives -1 for a cell without a tile or a tile kind. HasLine also asks for cells up to two past
// the edge and relies on At giving null there.
int ColorAt(const BoardTileGrid& grid, int c, int r) {
    const BoardTileData* tile = grid.At(c, r);
    return tile && tile->ConfigData ? static_cast<int>(tile->ConfigData->TileColorType) : -1;
}

// Looking towards higher columns and rows is enough: a line is found from its lowest cell, and a
// longer line contains one of three.
bool HasLine(const BoardTileGrid& grid) {
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) {
            int k = ColorAt(grid, c, r);
            // Without this, three cells in a row without a colour would all be -1 and count as a
            // line.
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
    // Counts equal neighbours to both sides, leaving out the cell itself, so 2 along one axis
    // means a line of three: one match on the left and one on the right give 1 + 1.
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
                // The bounds come first because `at` does not check them. Exchanging equal colours
                // changes nothing, so such a pair is no move.
                if (x >= columns || y >= rows || at(c, r) == at(x, y))
                    continue;
                // The exchange is undone before the result is used, so the next pair starts from
                // the unchanged board. Both cells are tested because either one may complete the
                // line.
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
    auto* sizeOption = app.add_option("--size", size, "an asset of COLUMNSxROWS with equal colour shares")
                           ->check(app::CommandLine::NotEmpty());
    auto* boardOption = app.add_option("--board", boardId, "the id of one of the game's packaged boards")
                            ->check(app::CommandLine::NotEmpty());
    sizeOption->excludes(boardOption);
    boardOption->excludes(sizeOption);
    app.add_option("-n,--count", count, "how many boards to generate")
        ->transform(app::CommandLine::Integer<int>(1));
    app.add_option("--seed", seed, "seed of the random sources")
        ->transform(app::CommandLine::Integer<std::uint64_t>());
    if (auto status = app::CommandLine::Parse(app, argc, argv, "board-check"))
        return *status;
    // The two excludes calls reject giving both options; this rejects giving neither.
    if (size.empty() && boardId.empty())
        return Fail("give --size COLUMNSxROWS or --board ID");

    BoardTileConfigDataSet kinds;
    std::string problem;
    if (!LoadTileKinds(kinds, problem))
        return Fail(problem);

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
        asset = FindBoard(boardId, kinds, problem);
        if (!asset)
            return Fail(problem);
    }
    // A board too small or too poor in colours for a move is wrong input. Letting it through would
    // count its boards against the generator.
    if (!asset->CanHoldAMove(&problem))
        return Fail(problem);

    // The generator's own sources, seeded: the engine's range and the framework's shared generator.
    engine::Random::InitState(seed);
    // The XOR gives the second source a different seed from the first, while one --seed still
    // fixes both.
    framework::ZExtensions::SeedRng(seed ^ 0x9E3779B97F4A7C15ull);
    Match3BoardGenerator generator(kinds, BoardRandom::Default());

    int withLine = 0, withoutMove = 0;
    // All boards draw on from the same random sources, so a board depends on those generated
    // before it as well as on the seed.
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
