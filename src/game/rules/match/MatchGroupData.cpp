/*
 * Builds a blast group and works out when each of its tiles goes off. The constructor copies the
 * origin and walks both tile lists, giving each tile an offset from its distance to the origin,
 * its place in the list or zero, plus an extra wait for a caught thunder tile. The helpers keep no
 * state and only compute these offsets. GetBlastedTileDelay later adds the group's delay, so the
 * stored offsets stay relative to the group.
 */
#include "game/rules/match/MatchGroupData.h"

#include <cstdlib>

#include "game/rules/match/GameplayAnimationConfig.h"

namespace {
using Config = GameplayAnimationConfig;

bool IsArrowSweep(BlastType type) {
    return type == BlastType::HorizontalArrow || type == BlastType::VerticalArrow ||
           type == BlastType::PlusArrow;
}

// Compares by Id because the origin passed in is the group's own copy, whose address never equals
// a listed tile's. A thunder tile that is itself the origin gets no wait.
bool IsThunderCaught(const BoardTileData& tile, const BoardTileData& origin) {
    return tile.TileType() == BoardTileType::Thunder && tile.Id != origin.Id;
}

// Both checks must hold: an arrow blast whose origin is not an Arrow tile gets no sweep. With the
// origin in column 2, a tile of the same row in column 5 gets 0.04 * 3 = 0.12 s.
float ArrowSweep(BlastType type, const BoardTileData& origin, int dc, int dr) {
    // 0.04 s per cell from the arrow outwards.
    if (IsArrowSweep(type) && origin.TileType() == BoardTileType::Arrow)
        return 0.04f * static_cast<float>(dc + dr);
    return 0.0f;
}

// Needs a non-empty list, since its size is a divisor; the constructor meets this by calling it
// only for tiles of that same list.
float BoosterSweep(std::optional<BoosterType> booster, std::span<const BoardTileData* const> tiles,
                   const BoardTileData& tile, int dc, int dr) {
    if (!booster)
        return 0.0f;
    const float n = static_cast<float>(tiles.size());
    switch (*booster) {
        case BoosterType::Duck:
            // The + 1 gives the origin's own column one step instead of zero. With 6 tiles a step
            // is a sixth of the duration, so a tile 5 columns away gets all of it.
            return Config::BOOSTER_SEQUENCE_DUCK_ANIMATION_SLIDEHORIZONTAL_DURATION / n *
                   static_cast<float>(dc + 1);
        case BoosterType::FantasyFour:
            return Config::BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_ROCKETLAUNCH_DURATION / n *
                   static_cast<float>(dc + dr + 1);
        case BoosterType::Storm: {
            // Takes the first entry with the tile's cell, so repeats of a cell share one delay.
            // The third of 4 different cells gets 2/4 of the duration.
            std::size_t i = 0;
            while (i < tiles.size() && !tiles[i]->IndexData.IsEqual(tile.IndexData))
                ++i;
            return Config::BOOSTER_SEQUENCE_STORM_ANIMATION_SCALEUP_DURATION / n * static_cast<float>(i);
        }
        case BoosterType::BuffaloRush: {
            const int firstColumn = tiles.front()->IndexData.ColumnIndex;
            // Counts the first tile's column, itself included, so m is at least 1. Dividing the
            // size by it gives the number of columns when they are equally full: 12 tiles with 2
            // in the first column make 6 steps.
            int m = 0;
            for (const BoardTileData* t : tiles)
                if (t->IndexData.ColumnIndex == firstColumn)
                    ++m;
            const int perColumn = static_cast<int>(tiles.size()) / m;
            return Config::BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDSTART_DURATION /
                   static_cast<float>(perColumn) * static_cast<float>(dc + 1);
        }
        default:
            return 0.0f;
    }
}
}  // namespace

MatchGroupData::MatchGroupData(::BlastType blastType, const BoardTileData& originTileData,
                               std::span<const BoardTileData* const> boardTileDataList,
                               std::span<const BoardTileData* const> boardTileDataListBeforeSwitch,
                               float delay, bool isInitialMatch, std::optional<BoosterType> playerBooster)
    : BlastType(blastType), OriginTileData(originTileData), Delay(delay), IsInitialMatch(isInitialMatch) {
    const BoardTileData& origin = OriginTileData;
    const bool thunderWaitsInBlast = blastType == BlastType::HorizontalArrow ||
                                     blastType == BlastType::VerticalArrow || blastType == BlastType::Bomb ||
                                     blastType == BlastType::Thunder || blastType == BlastType::Booster;
    // A caught thunder tile waits for its own effect in the before-switch list too, except in a Thunder
    // group.
    const bool thunderWaitsBefore = thunderWaitsInBlast && blastType != BlastType::Thunder;

    BlastTileDataList.reserve(boardTileDataList.size());
    for (const BoardTileData* tile : boardTileDataList) {
        const int dc = std::abs(tile->IndexData.ColumnIndex - origin.IndexData.ColumnIndex);
        const int dr = std::abs(tile->IndexData.RowIndex - origin.IndexData.RowIndex);
        float d = blastType == BlastType::Booster
                      ? BoosterSweep(playerBooster, boardTileDataList, *tile, dc, dr)
                      : ArrowSweep(blastType, origin, dc, dr);
        if (thunderWaitsInBlast && IsThunderCaught(*tile, origin))
            d += Config::CaughtThunderDelay();
        BlastTileDataList.emplace_back(*tile, d);
    }

    BlastTileDataListBeforeSwitch.reserve(boardTileDataListBeforeSwitch.size());
    for (const BoardTileData* tile : boardTileDataListBeforeSwitch) {
        const int dc = std::abs(tile->IndexData.ColumnIndex - origin.IndexData.ColumnIndex);
        const int dr = std::abs(tile->IndexData.RowIndex - origin.IndexData.RowIndex);
        // No booster sweep here: in a Booster group these tiles get the thunder wait or nothing.
        float d = ArrowSweep(blastType, origin, dc, dr);
        if (thunderWaitsBefore && IsThunderCaught(*tile, origin))
            d += Config::CaughtThunderDelay();
        BlastTileDataListBeforeSwitch.emplace_back(*tile, d);
    }
}

float MatchGroupData::GetBlastedTileDelay(const BlastedTileData& record) const {
    // Searches BlastTileDataList alone, so a before-switch record gets the bare group delay. With
    // Delay 0.5 and an own delay of 0.12 the result is 0.62.
    for (const BlastedTileData& own : BlastTileDataList)
        if (&own == &record)
            return Delay + record.Delay;
    return Delay;
}
