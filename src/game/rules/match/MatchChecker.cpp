/*
 * Finds the groups of tiles to blast, either around two tiles just switched (CheckForMatch) or by
 * scanning the whole board for runs (FindMatches). Both ways collect tiles through Record, which
 * also marks their ids as blasted, then append a group and hand its special tiles to SetOff with
 * the group's index. One blasted list lasts for a whole check, so what an earlier group took
 * shapes what a later one can find. The working board and the random sources are plain file-level
 * pointers, so checks must not run on several threads at once.
 */
#include "game/rules/match/MatchChecker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/rules/board/BoardColorField.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTileState.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "game/rules/match/ScratchList.h"

namespace {
// Null outside a BoardScope; not owned, so the board must outlive the scope that set it.
const BoardTileGrid* gBoardTileDataArray = nullptr;
// Null means that the engine's own source is used.
BoardRandomSource* gEngineRange = nullptr;
BoardFloatRandomSource* gEngineFloatRange = nullptr;

constexpr float kThunderDelay = GameplayAnimationConfig::CaughtThunderDelay();
// Counts the starting tile too, so a line is the start plus at least two neighbours.
constexpr int kMinLineLength = 3;

// False for an empty cell and for a tile without config, so a run stops at either.
bool HasColor(const BoardTileData* tile, BoardTileColorType color) {
    return tile && tile->ConfigData && tile->ConfigData->TileColorType == color;
}

// Copies `from` into `to` without repeats, keeping first occurrences.
void CopyDistinct(const std::vector<const BoardTileData*>& from, std::vector<const BoardTileData*>& to) {
    // Cleared before reading, so the two lists must not be the same vector. The order matters as
    // well: a group without a merge tile takes the first entry as its origin.
    to.clear();
    for (const BoardTileData* tile : from)
        if (std::find(to.begin(), to.end(), tile) == to.end())
            to.push_back(tile);
}
}  // namespace

MatchChecker::BoardScope::BoardScope(const BoardTileGrid& boardTileDataArray)
    : _previous(gBoardTileDataArray) {
    // The earlier pointer is kept, so scopes can nest as long as they end in reverse order.
    gBoardTileDataArray = &boardTileDataArray;
}

MatchChecker::BoardScope::~BoardScope() {
    gBoardTileDataArray = _previous;
}

const BoardTileGrid* MatchChecker::BoardTileDataArray() {
    return gBoardTileDataArray;
}

// Keeps only the addresses: both sources must live until ResetRandom or the next SetRandom.
void MatchChecker::SetRandom(BoardRandomSource& engineRange, BoardFloatRandomSource& engineFloatRange) {
    gEngineRange = &engineRange;
    gEngineFloatRange = &engineFloatRange;
}

void MatchChecker::ResetRandom() {
    gEngineRange = nullptr;
    gEngineFloatRange = nullptr;
}

BoardRandomSource& MatchChecker::EngineRange() {
    // Built on the first call and kept for the program's life; an injected source wins over it
    // while one is set.
    static EngineBoardRandomSource engine(engine::Random::Source());
    return gEngineRange ? *gEngineRange : engine;
}

BoardFloatRandomSource& MatchChecker::EngineFloatRange() {
    static EngineBoardFloatRandomSource engine(engine::Random::Source());
    return gEngineFloatRange ? *gEngineFloatRange : engine;
}

// ---- Switch lines ----------------------------------------------------------------------------------------

MatchGroupDataList MatchChecker::CheckForMatch(BoardTileData& selectedTileData,
                                               BoardTileData& switchedTileData,
                                               const BoardTileGrid& boardTileDataArrayBeforeMatch) {
    MatchGroupDataList matchGroupDataList;
    // Without a working board the result is an empty list, which a caller can't tell from a switch
    // that matched nothing.
    if (!gBoardTileDataArray)
        return matchGroupDataList;
    BlastedTileIdList blastedTileIdList;
    blastedTileIdList.Reserve(static_cast<std::size_t>(gBoardTileDataArray->CellCount()));
    // Two special tiles combine whatever their colours, so the line checks are skipped.
    if (selectedTileData.IsSpecial() && switchedTileData.IsSpecial()) {
        CheckSpecialComboMatch(selectedTileData, switchedTileData, matchGroupDataList,
                               boardTileDataArrayBeforeMatch, blastedTileIdList);
        return matchGroupDataList;
    }
    // Each switched tile is the origin of its own check, the selected one first, so its groups
    // come first in the list. Both checks share the blasted ids.
    CheckForMatchAt(selectedTileData, switchedTileData, boardTileDataArrayBeforeMatch, matchGroupDataList,
                    blastedTileIdList);
    CheckForMatchAt(switchedTileData, selectedTileData, boardTileDataArrayBeforeMatch, matchGroupDataList,
                    blastedTileIdList);
    return matchGroupDataList;
}

void MatchChecker::CheckForMatchAt(const BoardTileData& originTileData,
                                   const BoardTileData& /*otherTileData*/,
                                   const BoardTileGrid& boardTileDataArrayBeforeMatch,
                                   MatchGroupDataList& matchGroupDataList,
                                   BlastedTileIdList& blastedTileIdList) {
    if (!gBoardTileDataArray)
        return;
    const BoardTileGrid& board = *gBoardTileDataArray;
    // Looked up again by cell, so the tile recorded is the one on the working board, even if the
    // caller passed another object for that cell.
    const BoardTileData* origin = board.At(originTileData.IndexData);
    if (!origin || !origin->ConfigData)
        return;
    const Check check{board, boardTileDataArrayBeforeMatch, matchGroupDataList, blastedTileIdList, false};
    const int c = origin->IndexData.ColumnIndex, r = origin->IndexData.RowIndex;
    const BoardTileColorType color = origin->ConfigData->TileColorType;

    // The horizontal line, then the vertical one; an origin in both stands in the list twice.
    ScratchList<const BoardTileData*> candidates, line;
    // A line that is too short comes back empty and adds nothing. With three tiles across and
    // three down through the origin, the list has six entries for five tiles.
    CheckLineMatch(board, c, r, true, color, *line);
    candidates->insert(candidates->end(), line->begin(), line->end());
    CheckLineMatch(board, c, r, false, color, *line);
    candidates->insert(candidates->end(), line->begin(), line->end());
    if (candidates->empty())
        return;

    ScratchList<const BoardTileData*> matched, matchedBefore, distinct, distinctBefore;
    for (const BoardTileData* tile : *candidates)
        Record(check, *tile, *matched, *matchedBefore);
    const float delay = GetDelay(*matched, BlastType::Match);
    CopyDistinct(*matched, *distinct);
    CopyDistinct(*matchedBefore, *distinctBefore);
    // Appended before any special tile goes off, because SetOff needs the group's index. An index
    // stays right when later groups make the list grow, where a reference might not.
    const std::size_t group =
        Append(check, MatchGroupData(BlastType::Match, *origin, *distinct, *distinctBefore, delay, true));
    // Walks the list with its repeats, so a special origin that stands in both lines is handed on
    // twice.
    for (const BoardTileData* tile : *candidates)
        if (tile->IsSpecial())
            SetOff(check, *tile, group);
}

void MatchChecker::CheckLineMatch(const BoardTileGrid& board, int col, int row, bool isHorizontal,
                                  BoardTileColorType tileType, TileList& matches) {
    matches.clear();
    // The origin goes in without a colour test, since the caller took the colour from it.
    matches.push_back(board.At(col, row));
    if (isHorizontal) {
        // The condition does the work: it adds the tile and says whether to go on. The loop has no
        // bound of its own and ends at the first cell HasColor refuses. From column 2 with
        // matching tiles in columns 0 to 3, the order is 2, 3, 1, 0.
        for (int x = col + 1; CheckInsertTileToMatchList(board, x, row, tileType, matches); ++x) {
        }
        for (int x = col - 1; CheckInsertTileToMatchList(board, x, row, tileType, matches); --x) {
        }
    } else {
        for (int y = row + 1; CheckInsertTileToMatchList(board, col, y, tileType, matches); ++y) {
        }
        for (int y = row - 1; CheckInsertTileToMatchList(board, col, y, tileType, matches); --y) {
        }
    }
    if (static_cast<int>(matches.size()) < kMinLineLength)
        matches.clear();
}

// Looks at colour alone and ignores the blasted ids, unlike the runs of FindMatches, so the second
// switch check may take a tile the first one already took.
bool MatchChecker::CheckInsertTileToMatchList(const BoardTileGrid& board, int checkCol, int checkRow,
                                              BoardTileColorType tileType, TileList& matches) {
    const BoardTileData* tile = board.At(checkCol, checkRow);
    if (!HasColor(tile, tileType))
        return false;
    matches.push_back(tile);
    return true;
}

// ---- Recording -------------------------------------------------------------------------------------------

void MatchChecker::ProcessBlastedTileData(const Check& check, int columnIndex, int rowIndex,
                                          TileList& matched, TileList& matchedBeforeMatch) {
    // An empty cell is passed over, but a tile already blasted is recorded again; TakeIfFree is
    // the variant that leaves such tiles out.
    if (const BoardTileData* tile = check.Board.At(columnIndex, rowIndex))
        Record(check, *tile, matched, matchedBeforeMatch);
}

// The two lists can differ in length, so don't pair their entries by position.
void MatchChecker::Record(const Check& check, const BoardTileData& tile, TileList& matched,
                          TileList& matchedBeforeMatch) {
    matched.push_back(&tile);
    // A tile the board before the move does not know has no earlier state to show; it is left out of the
    // before list rather than recorded as nothing.
    if (const BoardTileData* before = check.Before.Find(tile))
        matchedBeforeMatch.push_back(before);
    check.Blasted.Add(tile.Id);
}

void MatchChecker::TakeIfFree(const Check& check, int columnIndex, int rowIndex, TileList& matched,
                              TileList& matchedBeforeMatch) {
    const BoardTileData* tile = check.Board.At(columnIndex, rowIndex);
    // Record marks the id, so a second call for the same tile takes nothing.
    if (tile && !check.Blasted.Contains(tile->Id))
        Record(check, *tile, matched, matchedBeforeMatch);
}

std::size_t MatchChecker::Append(const Check& check, MatchGroupData&& group) {
    check.Groups.push_back(std::move(group));
    return check.Groups.size() - 1;
}

// A tile in the parent group gets the delay of its own record there, a tile outside it gets the
// group's general delay, and an index past the list gives zero.
float MatchChecker::ParentDelay(const Check& check, std::size_t parentIndex, const std::string& tileId) {
    if (parentIndex >= check.Groups.size())
        return 0.0f;
    const MatchGroupData& parent = check.Groups[parentIndex];
    for (const BlastedTileData& record : parent.BlastTileDataList)
        if (record.BoardTileData.Id == tileId)
            return parent.GetBlastedTileDelay(record);
    return parent.Delay;
}

// ---- Cascades --------------------------------------------------------------------------------------------

MatchGroupDataList MatchChecker::FindMatches(const BoardData& boardData) {
    BoardColorField colors;
    colors.Load(boardData.CurrentTileDataArray);
    return FindMatches(boardData, colors);
}

// The colours must have been loaded from this same grid in its present state. A stale field would
// make the scan pass over cells that start a run.
MatchGroupDataList MatchChecker::FindMatches(const BoardData& boardData, const BoardColorField& colors) {
    MatchGroupDataList matchGroupDataList;
    const BoardTileGrid& grid = boardData.CurrentTileDataArray;
    // Runs are found on this grid and tiles recorded from the working board, so the two must be one.
    const BoardScope working(grid);
    BlastedTileIdList blastedTileIdList;
    blastedTileIdList.Reserve(static_cast<std::size_t>(grid.CellCount()) * 2);
    // Nothing was switched here, so the same grid serves as the board and as its state before the
    // match.
    const Check check{grid, grid, matchGroupDataList, blastedTileIdList, true};

    // Blasting only shortens runs, so a cell whose colours start no run of three upwards or to the right
    // starts no group either; most cells of a settled board are passed over on the colours alone.
    ScratchList<const BoardTileData*> run, crossing, matched, matchedBefore, distinct;
    // Columns go left to right and rows upwards, so an untouched run is met at its lowest or
    // leftmost tile, and looking up and right is enough. The order also decides which group gets a
    // tile that two could claim.
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        for (int r = 0; r < grid.RowCount(); ++r) {
            if (!colors.StartsLine(c, r))
                continue;
            const BoardTileData* tile = grid.At(c, r);
            // Tiles of an earlier group are skipped: a vertical run in rows 2 to 5 is taken whole
            // at row 2, and rows 3 to 5 start nothing new.
            if (!tile || blastedTileIdList.Contains(tile->Id))
                continue;
            matched->clear();
            matchedBefore->clear();
            const BoardTileData* mergeTile = nullptr;

            // Upwards first; only a cell that starts no vertical run looks to its right.
            bool vertical = true;
            FindMatch(check, c, r, false, *run);
            if (static_cast<int>(run->size()) < kMinLineLength) {
                vertical = false;
                FindMatch(check, c, r, true, *run);
            }
            if (static_cast<int>(run->size()) >= kMinLineLength) {
                // Recorded before the crossing search, so the run's tiles count as blasted and the
                // search can't take them a second time, apart from the junction it starts from.
                for (const BoardTileData* t : *run)
                    Record(check, *t, *matched, *matchedBefore);
                // Where a crossing run may meet this one: an odd run's middle first, then its two ends.
                const std::size_t n = run->size();
                std::size_t junctions[3];
                std::size_t junctionCount = 0;
                // A run of five tries indices 2, 0 and 4, and a run of four tries 0 and 3. A
                // crossing run through another tile does not join this group.
                if (n % 2 == 1)
                    junctions[junctionCount++] = (n + 1) / 2 - 1;
                junctions[junctionCount++] = 0;
                junctions[junctionCount++] = n - 1;
                for (std::size_t j = 0; j < junctionCount; ++j) {
                    const BoardTileData* candidate = (*run)[junctions[j]];
                    const int cc = candidate->IndexData.ColumnIndex, cr = candidate->IndexData.RowIndex;
                    if (vertical)
                        FindHorizontalAutoMatch(check, cc, cr, *crossing);
                    else
                        FindVerticalAutoMatch(check, cc, cr, *crossing);
                    // The junction counts here too, so it needs two more tiles of its colour
                    // across the run.
                    if (static_cast<int>(crossing->size()) >= kMinLineLength) {
                        for (const BoardTileData* t : *crossing)
                            Record(check, *t, *matched, *matchedBefore);
                        // The junction becomes the group's origin. The first one that works ends
                        // the search, so a group has at most one crossing run.
                        mergeTile = candidate;
                        break;
                    }
                }
            }
            if (static_cast<int>(matched->size()) < kMinLineLength)
                continue;

            // The junction was recorded with both runs; a run of three crossed by another three
            // gives six entries but five distinct tiles.
            CopyDistinct(*matched, *distinct);
            const std::size_t group = Append(check, CreateMatchGroupData(*distinct, mergeTile));
            // In recording order, so a special tile at the junction is handed on twice.
            for (const BoardTileData* t : *matched)
                if (t->IsSpecial())
                    SetOff(check, *t, group);
        }
    }
    return matchGroupDataList;
}

// Takes the start without asking whether it is blasted, which the scan has already done. Beyond
// it, another colour, an empty cell or a blasted tile ends the run, so a result of one or two
// tiles is normal and the caller tests the length.
void MatchChecker::FindMatch(const Check& check, int startColumnIndex, int startRowIndex, bool horizontal,
                             TileList& run) {
    run.clear();
    const BoardTileData* start = check.Board.At(startColumnIndex, startRowIndex);
    if (!start)
        return;
    run.push_back(start);
    if (!start->ConfigData)
        return;
    const BoardTileColorType color = start->ConfigData->TileColorType;
    const int dc = horizontal ? 1 : 0, dr = horizontal ? 0 : 1;
    for (int c = startColumnIndex + dc, r = startRowIndex + dr;; c += dc, r += dr) {
        const BoardTileData* tile = check.Board.At(c, r);
        if (!HasColor(tile, color) || check.Blasted.Contains(tile->Id))
            break;
        run.push_back(tile);
    }
}

namespace {
// The crossing run through a cell: the cell's tile as it is, then each side while the tiles share its
// colour and are not blasted yet, the decreasing side first.
template <class Check>
void CrossingRun(const Check& check, int column, int row, int dc, int dr,
                 std::vector<const BoardTileData*>& run) {
    run.clear();
    const BoardTileData* start = check.Board.At(column, row);
    if (!start)
        return;
    // The start is normally blasted already, having just been recorded with the first run, so it
    // is added without that test; with it, no crossing run could ever begin.
    run.push_back(start);
    if (!start->ConfigData)
        return;
    const BoardTileColorType color = start->ConfigData->TileColorType;
    // The first pass walks down from the start and the second walks up. From column 4 with
    // matching tiles in columns 2, 3 and 5, the order is 4, 3, 2, 5.
    for (int side = -1; side <= 1; side += 2) {
        for (int c = column + side * dc, r = row + side * dr;; c += side * dc, r += side * dr) {
            const BoardTileData* tile = check.Board.At(c, r);
            if (!HasColor(tile, color) || check.Blasted.Contains(tile->Id))
                break;
            run.push_back(tile);
        }
    }
}
}  // namespace

void MatchChecker::FindHorizontalAutoMatch(const Check& check, int startColumnIndex, int startRowIndex,
                                           TileList& run) {
    CrossingRun(check, startColumnIndex, startRowIndex, 1, 0, run);
}

void MatchChecker::FindVerticalAutoMatch(const Check& check, int startColumnIndex, int startRowIndex,
                                         TileList& run) {
    CrossingRun(check, startColumnIndex, startRowIndex, 0, 1, run);
}

// The list must not be empty, since its first tile is the origin when there is no merge tile or
// its id isn't found. The same list serves as the before state, because the scan compares the grid
// with itself.
MatchGroupData MatchChecker::CreateMatchGroupData(const TileList& matchedBoardTileDataList,
                                                  const BoardTileData* mergeTile) {
    const BoardTileData* origin = matchedBoardTileDataList.front();
    if (mergeTile)
        for (const BoardTileData* tile : matchedBoardTileDataList)
            if (tile->Id == mergeTile->Id) {
                origin = tile;
                break;
            }
    return MatchGroupData(BlastType::Match, *origin, matchedBoardTileDataList, matchedBoardTileDataList,
                          GetDelay(matchedBoardTileDataList, BlastType::Match), true);
}

// ---- Kinds, delays, logs ---------------------------------------------------------------------------------

BlastType MatchChecker::GetBlastType(BoardTileType originTileType, BoardTileType otherTileType) {
    // One plain tile makes it an ordinary match, whatever the other is. The order of the arguments
    // makes no difference to any result.
    if (originTileType == BoardTileType::Default || otherTileType == BoardTileType::Default)
        return BlastType::Match;
    auto has = [&](BoardTileType type) { return originTileType == type || otherTileType == type; };
    auto both = [&](BoardTileType type) { return originTileType == type && otherTileType == type; };
    if (both(BoardTileType::Arrow))
        return BlastType::PlusArrow;
    if (both(BoardTileType::Bomb))
        return BlastType::BombBomb;
    if (both(BoardTileType::Thunder))
        return BlastType::ThunderThunder;
    // Equal pairs are gone by now, so the tests work by elimination: once Arrow with Bomb is ruled
    // out, an Arrow means Arrow with Thunder. A new special kind needs its own tests above, or it
    // would fall into one of the last two results.
    if (has(BoardTileType::Arrow) && has(BoardTileType::Bomb))
        return BlastType::ArrowBomb;
    if (has(BoardTileType::Arrow))
        return BlastType::ArrowThunder;
    return BlastType::BombThunder;
}

// The tiles matter for an ordinary match alone, where a single Thunder among them delays the whole
// group. For combinations the blast type decides, and the list may be empty.
float MatchChecker::GetDelay(std::span<const BoardTileData* const> matchedTileDataList, BlastType blastType) {
    switch (blastType) {
        case BlastType::Match:
            for (const BoardTileData* tile : matchedTileDataList)
                if (tile && tile->TileType() == BoardTileType::Thunder)
                    return kThunderDelay;
            return 0.0f;
        case BlastType::ArrowThunder:
        case BlastType::BombThunder:
        case BlastType::ThunderThunder:
            return kThunderDelay;
        default:
            return 0.0f;
    }
}

std::string MatchChecker::GetTileLog(const BoardTileData& boardTileData) {
    return fmt::format(
        "(ColumnIndex: {0} - RowIndex: {1}) - TileType: {2} - TileColor: {3} - State: {4} - "
        "ConvertToSpecialTile: {5}",
        boardTileData.IndexData.ColumnIndex, boardTileData.IndexData.RowIndex,
        ToString(boardTileData.TileType()), ToString(boardTileData.TileColorType()),
        ToString(boardTileData.State), boardTileData.ConvertToSpecialTile ? "True" : "False");
}
