/*
 * Settles the board in one pass after a blast, with tile states as the signal between the steps.
 * Switches, cascades and boosters all go through UpdateBoardAfterBlast: emptying marks tiles
 * Spawning, the special-tile step takes an origin back to Idle, falling moves the Spawning tiles
 * up their columns, and the refill gives them new colours. A colour change skips those steps and
 * joins at the cascade scan. That scan loads _colors, which the hint search then reads, so the
 * scan has to come first. Data and BoardData are checked on entry; the private steps below take
 * both for granted.
 */
#include "game/rules/board/GameplayBoardProcessorModule.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/core/Console.h"
#include "framework/log/ZLogger.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/match/MatchChecker.h"

namespace {
constexpr const char* kTypeName = "GameplayBoardProcessorModule";
constexpr const char* kLogChannel = "TestLog";
// Serves two tests in CheckAndCreateSpecialTile: a group smaller than this leaves no special tile,
// and a line through the origin must be longer than this to make a thunder.
constexpr int kLongestLineOfFour = 4;

// Finds the kind that has the tile's present type but the new colour, so recolouring a bomb gives
// a bomb. The result can be null, and the caller has to check it before setting it.
BoardTileConfigDataPtr KindOfType(const IBoardTileConfigDataLookup& tiles, const BoardTileData& tile,
                                  BoardTileColorType colorType) {
    switch (tile.TileType()) {
        case BoardTileType::Arrow: {
            // An arrow also keeps its direction. Horizontal stands in when the tile's config
            // cannot be read as an arrow's.
            const auto* arrow = AsArrow(tile.ConfigData.get());
            return tiles.GetArrowTileConfigData(colorType,
                                                arrow ? arrow->ArrowType : BoardTileArrowType::Horizontal);
        }
        case BoardTileType::Bomb:
            return tiles.GetBombTileConfigData(colorType);
        case BoardTileType::Thunder:
            return tiles.GetThunderTileConfigData(colorType);
        // Leaves the switch for the return below it, which also serves a value that no case names.
        case BoardTileType::Default:
            break;
    }
    return tiles.GetDefaultTileConfigData(colorType);
}

// Only reports. Callers reach it when the lookup gave null or there is no lookup at all, and they
// must leave the tile's config alone, as the message says.
void MissingKind(const char* operation, std::string_view type, BoardTileColorType colorType) {
    engine::Console::Error(
        fmt::format("{0}: {1}: there is no {2} tile kind of colour {3}; the tile keeps its kind", kTypeName,
                    operation, type, ToString(colorType)));
}
}  // namespace

GameplayBoardProcessorModule::GameplayBoardProcessorModule(
    std::shared_ptr<GameplayBoardProcessorModuleData> data, BoardRandom random,
    BoardRandomGeneratorFactory& generators)
    : ZModule(std::move(data)), _random(random), _possibleTileRandom(generators.Create()) {}

void GameplayBoardProcessorModule::UpdateBoardAfterMatch(SwitchMatchResultData& switchMatchResultData) {
    UpdateBoardAfterBlast(switchMatchResultData.MatchGroupDataList, true, nullptr);
}

void GameplayBoardProcessorModule::UpdateBoardAfterAutoMatch(AutoMatchResultData& autoMatchResultData) {
    UpdateBoardAfterBlast(autoMatchResultData.MatchGroupDataList, true,
                          "GameplayBoardProcessorModule: UpdateBoardAfterAutoMatch: MatchGroups:\n");
}

// The missing list is created inside the caller's record, so after the call the record holds an
// empty list instead of none.
void GameplayBoardProcessorModule::UpdateBoardAfterBoosterBlast(
    GameplayBoosterBlastAffectData& boosterBlastAffectData) {
    // A record the match checker has not seen yet has no groups; the board then only settles again.
    if (!boosterBlastAffectData.MatchGroupDataList)
        boosterBlastAffectData.MatchGroupDataList.emplace();
    UpdateBoardAfterBlast(*boosterBlastAffectData.MatchGroupDataList, false,
                          "GameplayBoardProcessorModule: UpdateBoardAfterBoosterBlast: MatchGroups:\n");
}

// The order of the steps matters. The snapshot must be taken before any live tile changes, and
// special tiles must be made between emptying and falling, while the origin is still in its cell
// and before the refill could recolour it. The cascade scan needs the full grid, and the hint
// search needs the scan's colours. A null logHead means no log, as for a switch.
void GameplayBoardProcessorModule::UpdateBoardAfterBlast(std::vector<MatchGroupData>& matchGroupDataList,
                                                         bool createSpecialTiles, const char* logHead) {
    if (!Data || !Data->BoardData)
        return;
    SnapshotBoard();
    MarkBlastedTiles(matchGroupDataList);
    EmptyBlastedTiles(matchGroupDataList);
    if (createSpecialTiles)
        CheckAndCreateSpecialTile(matchGroupDataList);
    UpdateShiftingTilesStates();
    FillEmptyTiles();
    FindCascadeMatches();
    if (logHead)
        LogMatchGroups(logHead, matchGroupDataList);
    UpdateCachedValidSwitchTiles();
}

// Works on the live grid without emptying anything, so falling and refilling are not needed, but
// the new colours can form lines and change the hint; hence the scan and the hint search at the
// end.
void GameplayBoardProcessorModule::UpdateBoardAfterBoosterColorChange(
    const GameplayBoosterColorChangeAffectData& colorChangeAffectData) {
    if (!Data || !Data->BoardData)
        return;
    BoardTileGrid& grid = Data->BoardData->CurrentTileDataArray;
    const BoardTileColorType colorType = colorChangeAffectData.ColorTypeToChange;
    for (const auto& set : colorChangeAffectData.AffectedDataList) {
        if (!set)
            continue;
        for (const BoardTileData& affected : *set->AffectedTileDataList) {
            // The record is matched to the live tile, since the change must land on the board and
            // not on the record. One with no match on the board is skipped.
            BoardTileData* tile = grid.Find(affected);
            if (!tile)
                continue;
            if (BoardTileConfigDataPtr kind =
                    Data->Tiles ? KindOfType(*Data->Tiles, *tile, colorType) : nullptr)
                tile->SetConfigData(std::move(kind));
            else
                MissingKind("UpdateBoardAfterBoosterColorChange", ToString(tile->TileType()), colorType);
            // Set even when no kind was found, so an affected tile carries this state whether or
            // not its colour could change.
            tile->SetState(BoardTileState::ColorChanged);
        }
    }
    FindCascadeMatches();

    std::string text = "GameplayBoardProcessorModule: UpdateBoardAfterBoosterColorChange: AffectedTiles:\n";
    text += fmt::format("ColorTypeToChange: {0}\n", ToString(colorType));
    for (const auto& set : colorChangeAffectData.AffectedDataList) {
        if (!set)
            continue;
        // Numbering starts again at 1 for each set.
        int number = 0;
        for (const BoardTileData& affected : *set->AffectedTileDataList)
            text += fmt::format("{0}. AffectedTile: {1}\n", ++number, MatchChecker::GetTileLog(affected));
    }
    framework::ZLogger::Log(text, kLogChannel, framework::LogLevel::Log);
    UpdateCachedValidSwitchTiles();
}

// Needed between two blasts: falling and refilling take every Spawning tile for an empty cell, so
// tiles left in that state from the last refill would be moved and recoloured again. Only the live
// grid is reset; the snapshot is not touched.
void GameplayBoardProcessorModule::SetBoardToDefault() {
    if (!Data || !Data->BoardData)
        return;
    for (BoardTileData* tile : Data->BoardData->CurrentTileDataArray.Cells()) {
        if (!tile)
            continue;
        tile->SetState(BoardTileState::Idle);
        tile->SetConvertToSpecialTile(false);
    }
}

void GameplayBoardProcessorModule::UpdateBoardDataOnBlast() {
    if (Data && Data->BoardData)
        Data->BoardData->UpdateBoardTileDataArrayOnBlast();
}

void GameplayBoardProcessorModule::UpdateBoardDataOnBlast(const BoardTileGrid& boardTileDataArray) {
    if (Data && Data->BoardData)
        Data->BoardData->UpdateBoardTileDataArrayOnBlast(boardTileDataArray);
}

// Has no check of its own, unlike the public calls above, because UpdateBoardAfterBlast has made
// it already.
void GameplayBoardProcessorModule::SnapshotBoard() {
    Data->BoardData->UpdateBoardTileDataArrayOnBlast();
}

// Marks the snapshot's tiles, not the live ones, which EmptyBlastedTiles sets to Spawning instead.
// The const grid fixes only which tile is in which cell; Find still gives a tile that can be
// changed.
void GameplayBoardProcessorModule::MarkBlastedTiles(const std::vector<MatchGroupData>& matchGroupDataList) {
    const BoardTileGrid& snapshot = Data->BoardData->TileDataArrayOnBlast;
    for (const MatchGroupData& group : matchGroupDataList)
        for (const BlastedTileData& record : group.BlastTileDataList)
            if (BoardTileData* tile = snapshot.Find(record.BoardTileData))
                tile->SetState(BoardTileState::Blasted);
}

// Emptying changes the state alone. The tile object stays in its cell with its config, index and
// position: the special-tile step still reads the origin's colour from it, and falling trades its
// place. A tile recorded in two groups is just set twice.
void GameplayBoardProcessorModule::EmptyBlastedTiles(const std::vector<MatchGroupData>& matchGroupDataList) {
    const BoardTileGrid& grid = Data->BoardData->CurrentTileDataArray;
    for (const MatchGroupData& group : matchGroupDataList)
        for (const BlastedTileData& record : group.BlastTileDataList)
            if (BoardTileData* tile = grid.Find(record.BoardTileData))
                tile->SetState(BoardTileState::Spawning);
}

// Turns the origin of each long enough Match group into an arrow, thunder or bomb of the same
// colour. The group list is not const because the groups are flagged as well as the board.
void GameplayBoardProcessorModule::CheckAndCreateSpecialTile(
    std::vector<MatchGroupData>& matchGroupDataList) {
    const BoardTileGrid& grid = Data->BoardData->CurrentTileDataArray;
    for (MatchGroupData& group : matchGroupDataList) {
        // Groups of another blast type leave nothing, however many tiles they hold.
        if (group.BlastType != BlastType::Match)
            continue;
        const int n = static_cast<int>(group.BlastTileDataList.size());
        if (n < kLongestLineOfFour)
            continue;
        BoardTileData* origin = grid.Find(group.OriginTileData);
        if (!origin)
            continue;
        const int originColumn = group.OriginTileData.IndexData.ColumnIndex;
        const int originRow = group.OriginTileData.IndexData.RowIndex;
        // Read before the config is replaced below, since the colour comes with the config.
        const BoardTileColorType colorType = origin->TileColorType();

        BoardTileType created;
        BoardTileConfigDataPtr kind;
        if (n == kLongestLineOfFour) {
            // Four tiles form one line, so a single record outside the origin's column settles the
            // direction. With the origin at column 3, row 2, records in columns 2 to 5 give a
            // horizontal arrow; records all in column 3 give a vertical one.
            const bool horizontal =
                std::any_of(group.BlastTileDataList.begin(), group.BlastTileDataList.end(),
                            [&](const BlastedTileData& record) {
                                return record.BoardTileData.IndexData.ColumnIndex != originColumn;
                            });
            created = BoardTileType::Arrow;
            if (Data->Tiles)
                kind = Data->Tiles->GetArrowTileConfigData(
                    colorType, horizontal ? BoardTileArrowType::Horizontal : BoardTileArrowType::Vertical);
        } else {
            // The origin counts in both sums. An L with its corner at the origin and two more
            // tiles on each arm gives 3 and 3, so a bomb; five tiles along the origin's row give
            // inRow 5, so a thunder.
            int inColumn = 0, inRow = 0;
            for (const BlastedTileData& record : group.BlastTileDataList) {
                inColumn += record.BoardTileData.IndexData.ColumnIndex == originColumn;
                inRow += record.BoardTileData.IndexData.RowIndex == originRow;
            }
            // Five in one line through the origin make a thunder; any other shape of five or more (an L, a T,
            // a cross) makes a bomb.
            created = inColumn > kLongestLineOfFour || inRow > kLongestLineOfFour ? BoardTileType::Thunder
                                                                                  : BoardTileType::Bomb;
            if (Data->Tiles)
                kind = created == BoardTileType::Thunder ? Data->Tiles->GetThunderTileConfigData(colorType)
                                                         : Data->Tiles->GetBombTileConfigData(colorType);
        }
        // Takes the origin out of the empty cells, so that it can fall like any other tile and the
        // refill passes it by. This comes before the check for a kind, so the origin stays on the
        // board even when none is found.
        origin->SetState(BoardTileState::Idle);
        if (!kind) {
            MissingKind("CheckAndCreateSpecialTile", ToString(created), colorType);
            // Without a kind nothing was created, so the count and the flags below are skipped
            // too.
            continue;
        }
        origin->SetConfigData(std::move(kind));
        CountCreatedSpecialTile(created);
        // The group's origin and its record in the blast list are separate entries for the same
        // tile, so both are flagged; the record is found by id.
        group.OriginTileData.SetConvertToSpecialTile(true);
        for (BlastedTileData& record : group.BlastTileDataList)
            if (record.BoardTileData.Id == group.OriginTileData.Id) {
                record.BoardTileData.SetConvertToSpecialTile(true);
                break;
            }
    }
}

// Lets tiles fall by trading places with the empty ones below, which rise and stay Spawning for
// the refill. With rows 1 and 2 of five empty, row 3 drops to 1 and row 4 to 2, leaving 3 and 4
// empty. Going from the bottom up and taking the nearest tile above keeps the tiles of a column in
// their order.
void GameplayBoardProcessorModule::UpdateShiftingTilesStates() {
    BoardTileGrid& grid = Data->BoardData->CurrentTileDataArray;
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    // Read straight from the cells (every index here is on the board); Swap below writes them in place.
    const std::span<BoardTileData* const> cells = grid.Cells();
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            BoardTileData* empty = cells[static_cast<std::size_t>(grid.CellIndex(c, r))];
            if (!empty || empty->State != BoardTileState::Spawning)
                continue;
            // The search passes over cells without a tile, so a gap in the column does not stop a
            // fall. If only empty tiles lie above, this one stays where it is for the refill.
            BoardTileData* falling = nullptr;
            for (int above = r + 1; above < rows && !falling; ++above) {
                BoardTileData* tile = cells[static_cast<std::size_t>(grid.CellIndex(c, above))];
                if (tile && tile->State != BoardTileState::Spawning)
                    falling = tile;
            }
            if (!falling)
                continue;
            // Both values are saved first, because the next lines overwrite them and the empty
            // tile still has to take them over.
            const engine::Vec2 fallingPosition = falling->Position;
            const BoardTileIndexData fallingIndex = falling->IndexData;
            falling->Position = empty->Position;
            falling->SetIndexData(empty->IndexData);
            falling->SetState(BoardTileState::Shifting);
            empty->Position = fallingPosition;
            empty->SetIndexData(fallingIndex);
            // Position and index live in the tiles, the arrangement in the grid; all three must
            // change together. The swap trusts the falling tile's index to name the cell it was
            // found in.
            grid.Swap(BoardTileIndexData(c, r), fallingIndex);
        }
    }
}

// Reuses the emptied tile objects, giving them a new kind in place. The state is left at Spawning
// here, so it still tells new tiles from fallen ones afterwards. The walk goes left to right and
// bottom to top because CreatesMatch looks only at cells already filled on that path.
void GameplayBoardProcessorModule::FillEmptyTiles() {
    BoardTileGrid& grid = Data->BoardData->CurrentTileDataArray;
    FillRefillColorTypeList(*Data->BoardData, _refillColors);
    const std::span<BoardTileData* const> cells = grid.Cells();
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            if (BoardTileData* tile = cells[static_cast<std::size_t>(grid.CellIndex(c, r))];
                tile && tile->State == BoardTileState::Spawning)
                SetValidTile(*tile, c, r);
}

// Picks the first shuffled colour that makes no line to the left or below. A line with tiles to
// the right is not ruled out; the cascade scan finds it afterwards.
void GameplayBoardProcessorModule::SetValidTile(BoardTileData& tile, int columnIndex, int rowIndex) {
    const BoardTileGrid& grid = Data->BoardData->CurrentTileDataArray;
    // Starts from the unshuffled list for each tile, so the result depends on this tile's draws
    // and not on the order the last tile left behind.
    _shuffledColors = _refillColors;
    // The shared generator's shuffle: from the back, each place swapped with one drawn at or before it.
    for (int n = static_cast<int>(_shuffledColors.size()); n > 1;) {
        // The upper bound is exclusive, as k is used as an index. Three colours take two draws,
        // from 0 to 2 and then 0 to 1. A tile uses up the same number of draws even if the first
        // colour fits, so changing this shifts every later draw.
        const int k = _random.SharedPick.Range(0, n);
        --n;
        std::swap(_shuffledColors[static_cast<std::size_t>(k)], _shuffledColors[static_cast<std::size_t>(n)]);
    }
    // The pair to the left and the pair below can each rule out one colour at most, so of three
    // colours at least one is left.
    const auto valid = std::find_if(
        _shuffledColors.begin(), _shuffledColors.end(),
        [&](BoardTileColorType color) { return !CreatesMatch(grid, columnIndex, rowIndex, color); });
    // Only a board of fewer than three colours can hem a cell in; it then takes any of them.
    const BoardTileColorType colorType =
        valid != _shuffledColors.end() ? *valid
                                       : _refillColors[static_cast<std::size_t>(_random.EngineRange.Range(
                                             0, static_cast<int>(_refillColors.size())))];
    if (BoardTileConfigDataPtr kind =
            Data->Tiles ? Data->Tiles->GetDefaultTileConfigData(colorType) : nullptr)
        tile.SetConfigData(std::move(kind));
    else
        MissingKind("SetValidTile", "Default", colorType);
}

bool GameplayBoardProcessorModule::CreatesMatch(const BoardTileGrid& grid, int columnIndex, int rowIndex,
                                                BoardTileColorType colorType) {
    auto has = [&](int c, int r) {
        const BoardTileData* tile = grid.At(c, r);
        return tile && tile->ConfigData && tile->TileColorType() == colorType;
    };
    // The limits keep both lookups on the board: in column 1 there is only one tile to the left,
    // so no line of three can end there.
    return (columnIndex >= 2 && has(columnIndex - 1, rowIndex) && has(columnIndex - 2, rowIndex)) ||
           (rowIndex >= 2 && has(columnIndex, rowIndex - 1) && has(columnIndex, rowIndex - 2));
}

std::vector<BoardTileColorType> GameplayBoardProcessorModule::GetRefillColorTypeList(
    const BoardData& boardData) {
    std::vector<BoardTileColorType> colors;
    colors.reserve(kBoardTileColorTypeCount);
    FillRefillColorTypeList(boardData, colors);
    return colors;
}

// The outer loop runs over the colour values, so the order does not depend on how the asset lists
// its shares. Only whether a share is above zero counts, not its size: shares of 0.9 and 0.1 put
// both colours in the list once.
void GameplayBoardProcessorModule::FillRefillColorTypeList(const BoardData& boardData,
                                                           std::vector<BoardTileColorType>& colors) {
    colors.clear();
    for (int i = 0; i < kBoardTileColorTypeCount; ++i) {
        const auto color = static_cast<BoardTileColorType>(i);
        if (!boardData.ConfigData)
            break;
        for (const auto& [shareColor, share] : boardData.ConfigData->TileColorTypePercentage)
            if (shareColor == color && share > 0.0f) {
                colors.push_back(color);
                // Stops at the first positive share, so a colour listed twice is still added once.
                break;
            }
    }
    // The list must never end up empty: SetValidTile draws an index from it when no colour fits. A
    // board without config data also ends here.
    if (colors.empty())
        for (int i = 0; i < kBoardTileColorTypeCount; ++i)
            colors.push_back(static_cast<BoardTileColorType>(i));
}

// Replaces the board's list of automatic matches with those of the grid as it is now. The colours
// must be loaded again each time, since the steps before have changed them.
void GameplayBoardProcessorModule::FindCascadeMatches() {
    BoardData& board = *Data->BoardData;
    _colors.Load(board.CurrentTileDataArray);
    board.AutoMatchGroupDataList = MatchChecker::FindMatches(board, _colors);
}

void GameplayBoardProcessorModule::UpdateCachedValidSwitchTiles() {
    BoardData& board = *Data->BoardData;
    // Always right after the cascade scan, with only its log in between: the colours are still the grid's.
    auto [selected, switched] =
        BoardHelper::FindValidSelectedAndSwitchedTiles(board.CurrentTileDataArray, _colors);
    board.SetCachedValidSwitchBoardTiles(selected, switched);
}

// Statistics are optional; without them the special tile is made all the same.
void GameplayBoardProcessorModule::CountCreatedSpecialTile(BoardTileType tileType) {
    if (Data->MatchStatistics)
        Data->MatchStatistics->IncreaseCreatedSpecialTileCount(tileType);
}

void GameplayBoardProcessorModule::LogMatchGroups(const char* head,
                                                  const std::vector<MatchGroupData>& matchGroupDataList) {
    // Asked first, so that a closed channel costs no text building.
    if (!framework::ZLogger::AllowLog(kLogChannel))
        return;
    std::string text = head;
    for (const MatchGroupData& group : matchGroupDataList) {
        text += "-----------------------------------------------\n";
        text += fmt::format("BlastType: {0} - IsInitialMatch: {1} - Delay: {2}\n", ToString(group.BlastType),
                            group.IsInitialMatch ? "True" : "False", group.Delay);
        text += "OriginTileData: " + MatchChecker::GetTileLog(group.OriginTileData) + "\n";
        int number = 0;
        for (const BlastedTileData& record : group.BlastTileDataList)
            text += fmt::format("{0}. BlastedTileData: {1} - Delay: {2}\n", ++number,
                                MatchChecker::GetTileLog(record.BoardTileData), record.Delay);
        // The tiles recorded before the switch are a list of their own, numbered from 1 again.
        number = 0;
        for (const BlastedTileData& record : group.BlastTileDataListBeforeSwitch)
            text += fmt::format("{0}. BlastedTileDataBeforeSwitch: {1} - Delay: {2}\n", ++number,
                                MatchChecker::GetTileLog(record.BoardTileData), record.Delay);
    }
    framework::ZLogger::Log(text, kLogChannel, framework::LogLevel::Log);
}

// Does nothing without a board, a lookup or a tile in the cell. A missing kind goes unreported
// here, unlike in SetValidTile, and the tile's state is not set. The counts are passed on but do
// not affect the draw.
void GameplayBoardProcessorModule::SetPossibleTile(int columnIndex, int rowIndex,
                                                   const BoardColorCountMap& tileTypeCounts) {
    if (!Data || !Data->BoardData || !Data->Tiles)
        return;
    BoardTileData* tile = Data->BoardData->CurrentTileDataArray.At(columnIndex, rowIndex);
    if (!tile)
        return;
    const BoardTileColorType colorType = GetPossibleRandomTile(tileTypeCounts);
    if (BoardTileConfigDataPtr kind = Data->Tiles->GetDefaultTileConfigData(colorType))
        tile->SetConfigData(std::move(kind));
}

BoardTileColorType GameplayBoardProcessorModule::GetPossibleRandomTile(const BoardColorCountMap&) {
    const int draw = _possibleTileRandom->Range(0, 100);
    return static_cast<BoardTileColorType>(draw * (kBoardTileColorTypeCount - 1) / 100);
}

std::vector<BoardTileColorType> GameplayBoardProcessorModule::GetPossibleTileTypeList(
    const BoardColorCountMap& tileTypeCounts) {
    std::vector<BoardTileColorType> colors;
    for (const auto& entry : tileTypeCounts)
        if (entry.Value >= 1)
            colors.push_back(entry.Color);
    return colors;
}
