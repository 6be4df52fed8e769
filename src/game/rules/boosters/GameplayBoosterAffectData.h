#pragma once
#include <string_view>
// What the player's booster did to the board: which booster, whether it blasts or recolours, and the tile
// sets it hit. Made by the booster rules, stored on the board, applied by the board processor and played
// by the booster overlays.
#include <memory>
#include <optional>
#include <vector>

#include "data/config/BoosterEffectType.h"
#include "data/config/BoosterType.h"
#include "data/config/board/BoardTileEnums.h"
#include "game/rules/boosters/GameplayBoosterAffectedData.h"
#include "game/rules/match/MatchGroupData.h"

std::string_view ToString(BoosterEffectType value);

using GameplayBoosterAffectedDataList = std::vector<std::shared_ptr<GameplayBoosterAffectedData>>;

class GameplayBoosterAffectData {
public:
    GameplayBoosterAffectData(::BoosterEffectType boosterEffectType, ::BoosterType boosterType,
                              GameplayBoosterAffectedDataList affectedDataList);
    virtual ~GameplayBoosterAffectData() = default;

    // Fixed by the record's class.
    const ::BoosterEffectType BoosterEffectType;
    ::BoosterType BoosterType;
    // In the order the booster's rule made them.
    GameplayBoosterAffectedDataList AffectedDataList;
};

class GameplayBoosterBlastAffectData final : public GameplayBoosterAffectData {
public:
    // The booster rules pass no groups; the match checker sets them before the record goes anywhere else.
    GameplayBoosterBlastAffectData(GameplayBoosterAffectedDataList affectedDataList,
                                   std::optional<std::vector<MatchGroupData>> matchGroupDataList,
                                   ::BoosterType boosterType);

    void SetMatchGroupDataList(std::vector<MatchGroupData> list) { MatchGroupDataList = std::move(list); }

    // None until the match checker has run.
    std::optional<std::vector<MatchGroupData>> MatchGroupDataList;
};

class GameplayBoosterColorChangeAffectData final : public GameplayBoosterAffectData {
public:
    GameplayBoosterColorChangeAffectData(GameplayBoosterAffectedDataList affectedDataList,
                                         BoardTileColorType colorTypeToChange, ::BoosterType boosterType);

    // The colour every affected tile takes.
    BoardTileColorType ColorTypeToChange;
};
