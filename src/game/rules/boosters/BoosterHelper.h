#pragma once
// Which tiles each booster hits. Area boosters (Bomb, TNT, Storm) hit a rectangle around a centre, Duck a
// row, FantasyFour a column and a row, BuffaloRush the lowest rows and Kraken the board's outer ring;
// Firecrackers and DiceKing hit scattered tiles, Arsenal fires cannonballs that each hit a small cross, and
// ColorHaze and Paintball recolour scattered tiles to one colour.
//
// Each rule answers an affect record holding copies of the tiles, taken when the rule runs, in the order
// the presentation plays them (a sweeping booster times its tiles by their place in the list). Random
// rules draw from the sources they are given, in a fixed order, so a scripted source replays a booster
// exactly; a rule that makes "a new generator" asks the factory for one generator per call.
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/MinMaxComponent.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/board/BoardTileEnums.h"
#include "data/config/booster/BoosterConfigData.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/BoardTileIndexData.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"

class BoardData;
class BoardTileData;
class GameplayBoosterProcessorData;
class IGameplayBoosterData;
class IGameplayBoosterProcessor;
struct GameplayBoosterRandom;

struct BoosterHelper {
    // ---- Processors ------------------------------------------------------------------------------------

    // The data class of the booster's kind, seeing the booster; none without a booster.
    static std::shared_ptr<GameplayBoosterProcessorData> CreateBoosterProcessorData(
        std::shared_ptr<IGameplayBoosterData> boosterData, std::shared_ptr<BoardData> boardData);
    // The processor of the booster's kind over that data; none without a booster.
    static std::unique_ptr<IGameplayBoosterProcessor> CreateBoosterProcessor(
        std::shared_ptr<IGameplayBoosterData> boosterData, std::shared_ptr<BoardData> boardData,
        const GameplayBoosterRandom& random);

    // Cannonballs keep more than this distance (in cells) from each other, so their crosses never meet.
    static constexpr int kCannonballDistance = 2;
    // Cell draws an Arsenal tries before it fires the cannonballs it has.
    static constexpr int kMaxCannonballDraws = 50;
    // Cell draws per board cell a scattered booster tries before it settles for the tiles it has.
    static constexpr int kMaxScatterDrawsPerCell = 100;

    // ---- Areas, lines and the ring ---------------------------------------------------------------------

    // The area (ColumnIndex: width, RowIndex: height) of the kinds that hit a rectangle; zero for the rest.
    static BoardTileIndexData GetTileEffectCountData(BoosterType boosterType, int affectedHorizontalAreaSize,
                                                     int affectedVerticalAreaSize);
    // A centre for a booster fired without a tapped tile, drawn (row first, then column) on a new generator
    // so that the whole area lies on the board; an area larger than the board is centred on it.
    static BoardTileData* GetRandomBoardTileForBooster(const BoardData& boardData,
                                                       BoardTileIndexData areaSize,
                                                       BoardRandomGeneratorFactory& generators);

    // The tiles of the row from column 0 to the right. A row off the board is taken as the nearest row.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetDuckBoosterAffectData(
        const BoardData& boardData, int rowIndex);
    // The rectangle around the centre, column by column from the left, each from the bottom, cut by the
    // board's edges; the centre is the set's origin.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetBombBoosterAffectData(
        const BoardData& boardData, const BoardTileData& centerTileData, BoardTileIndexData areaSize);
    // The same rectangle; every tile is an origin.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetTNTBoosterAffectData(
        const BoardData& boardData, const BoardTileData& centerTileData, BoardTileIndexData areaSize);
    // The rectangle as a clockwise spiral from its top-left tile inwards; every tile is an origin.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetStormBoosterAffectData(
        const BoardData& boardData, const BoardTileData& centerTileData, BoardTileIndexData areaSize);
    // A column and a row drawn on the engine's range (row first), the crossing tile taken once, with the
    // column; the crossing is the origin.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetFantasyFourBoosterAffectData(
        const BoardData& boardData, BoardRandomSource& engineRange);
    // One set per configured row entry: the lowest rows, bottom first, whatever the entries hold.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetBuffaloRushBoosterAffectData(
        const BoardData& boardData, int rowCount);
    // The outer ring as four arms running clockwise, each starting at a corner: top, right, bottom, left.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetKrakenBoosterAffectData(
        const BoardData& boardData);

    // The cells of the rectangle, in blast order.
    static std::vector<BoardTileIndexData> GetAreaCells(const BoardData& boardData, BoardTileIndexData center,
                                                        BoardTileIndexData areaSize);
    // Storm's order of a set of tiles: alternate row and column steps, starting with a row from the top-left
    // tile, each step taking the remaining tiles of the line of the tile nearest the last one taken.
    static BoardTileDataList GetSpiralOrder(BoardTileDataList tiles);

    // ---- Scattered tiles, cannonballs and colour changes -----------------------------------------------

    // `tileCount` distinct tiles at cells drawn (row, then column) on a new generator, in the order first
    // drawn; every tile of the board when it has no more.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetFirecrackersBoosterAffectData(
        const BoardData& boardData, int tileCount, BoardRandomGeneratorFactory& generators);
    // As Firecrackers, the count drawn first on the same generator from the range, both ends included.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetDiceKingBoosterAffectData(
        const BoardData& boardData, const MinMaxComponent& tileCountRange,
        BoardRandomGeneratorFactory& generators);
    // A count of cannonballs drawn on the engine's range from the range, both ends included; each lands on a
    // cell drawn (column, then row) on a new generator, never a corner, more than two cells from the others,
    // and hits its cell, then the free cells right, left, above and below.
    static std::shared_ptr<GameplayBoosterBlastAffectData> GetArsenalBoosterAffectDataList(
        const BoardData& boardData, const MinMaxComponent& cannonballCountRange,
        BoardRandomSource& engineRange, BoardRandomGeneratorFactory& generators);
    // True when every position lies more than `distance` cells (straight line) from the cell.
    static bool IsFarEnough(int x, int y, const std::vector<std::pair<int, int>>& positions, int distance);
    // True when the cell is on the board and not taken yet.
    static bool IsValidPosition(int x, int y, const std::set<std::pair<int, int>>& selectedPositions,
                                const BoardData& boardData);

    // The colour a recolouring booster paints: any colour but its own activation colour, picked on the
    // shared generator.
    static BoardTileColorType GetColorTypeToChange(BoardTileColorType activationColorType,
                                                   BoardRandomSource& sharedPick);
    // Up to `tileCount` tiles not yet of the colour, each picked on the shared generator among those left.
    static std::shared_ptr<GameplayBoosterColorChangeAffectData> GetColorHazeBoosterAffectData(
        const BoardData& boardData, int tileCount, BoardTileColorType colorTypeToChange,
        BoardRandomSource& sharedPick);
    // As ColorHaze, the count drawn from the range (both ends included) on a new generator of its own.
    static std::shared_ptr<GameplayBoosterColorChangeAffectData> GetPaintballBoosterAffectData(
        const BoardData& boardData, const MinMaxComponent& tileCountRange,
        BoardTileColorType colorTypeToChange, BoardRandomSource& sharedPick,
        BoardRandomGeneratorFactory& generators);

    // ---- Computer racers -------------------------------------------------------------------------------

    // How many tiles a computer racer's use of the booster counts as, on a board of the given size, from the
    // first configuration of its kind in the configured (ladder) order. A recolouring booster counts as the
    // mean of the positive lengths of its neighbours in that order; a recolouring neighbour counts as 0.
    static float GetBoosterBlastLengthForAI(BoosterType boosterType,
                                            const std::vector<BoosterConfigDataPtr>& boosterConfigDataList,
                                            const BoardDimensionsConfigData& boardDimensionsConfigData);
};
