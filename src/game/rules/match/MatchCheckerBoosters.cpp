// The groups of a blast booster: one per set of tiles it hit, timed by the booster, then the chains of the
// special tiles among them.
#include "game/rules/board/BoardData.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/ScratchList.h"

void MatchChecker::CheckBoosterMatchGroupData(GameplayBoosterBlastAffectData& boosterBlastAffectData,
                                              const BoardData& boardData, BoosterType boosterType) {
    const BoardTileGrid& grid = boardData.CurrentTileDataArray;
    const BoardScope working(grid);
    MatchGroupDataList matchGroupDataList;
    BlastedTileIdList blastedTileIdList;
    blastedTileIdList.Reserve(static_cast<std::size_t>(grid.CellCount()) * 2);
    const Check check{grid, grid, matchGroupDataList, blastedTileIdList, true};

    constexpr float D = GameplayAnimationConfig::BOOSTER_SEQUENCE_ANIMATION_DURATION;
    const float n = static_cast<float>(boosterBlastAffectData.AffectedDataList.size());
    float t = 0.0f;
    ScratchList<const BoardTileData*> tiles;
    for (const auto& set : boosterBlastAffectData.AffectedDataList) {
        // A set without tiles has no origin to blast from and makes no group.
        if (!set || set->AffectedTileDataList->empty())
            continue;
        const BoardTileData* origin = &set->AffectedTileDataList->front();
        if (set->BoosterAffectedDataType == BoosterAffectedDataType::WithOrigin) {
            const auto* withOrigin = dynamic_cast<const GameplayBoosterAffectedDataWithOrigin*>(set.get());
            if (withOrigin && withOrigin->OriginBoosterTileDataList &&
                !withOrigin->OriginBoosterTileDataList->empty())
                origin = &withOrigin->OriginBoosterTileDataList->front();
        }
        switch (boosterType) {
            case BoosterType::Arsenal:
                // Cannonballs land one after another across most of the booster's animation.
                t = 0.05f * D + (t + 0.8f * D / n);
                break;
            case BoosterType::BuffaloRush:
                t = EngineFloatRange().Range(0.05f, 0.3f);
                break;
            default:
                t = 0.0f;
                break;
        }
        // The set as it is: every tile, in its order, repeats and tiles of other sets included.
        tiles->clear();
        for (const BoardTileData& tile : *set->AffectedTileDataList)
            tiles->push_back(&tile);
        Append(check, MatchGroupData(BlastType::Booster, *origin, *tiles, *tiles, t, false, boosterType));
        for (const BoardTileData& tile : *set->AffectedTileDataList)
            blastedTileIdList.Add(tile.Id);
    }

    // Groups that chains append are visited too; their special tiles have been set off already and the
    // guard stops them, unless they head a booster group.
    for (std::size_t index = 0; index < matchGroupDataList.size(); ++index) {
        for (std::size_t i = 0; i < matchGroupDataList[index].BlastTileDataList.size(); ++i) {
            const BoardTileData& tile = matchGroupDataList[index].BlastTileDataList[i].BoardTileData;
            if (tile.TileType() != BoardTileType::Default)
                SetOff(check, tile, index);
        }
    }
    boosterBlastAffectData.SetMatchGroupDataList(std::move(matchGroupDataList));
}
