/*
 * Builds the records that carry a booster's result from its processor to the board. Each derived
 * constructor passes its own fixed effect type to the base, so code holding only a base pointer
 * can branch on BoosterEffectType, as GameplayBoosterModule does when it picks a callback.
 */
#include "game/rules/boosters/GameplayBoosterAffectData.h"

#include "framework/data/EnumCodec.h"

std::string_view ToString(BoosterEffectType value) {
    return framework::EnumCodec::Name(value);
}

GameplayBoosterAffectData::GameplayBoosterAffectData(::BoosterEffectType boosterEffectType,
                                                     ::BoosterType boosterType,
                                                     GameplayBoosterAffectedDataList affectedDataList)
    : BoosterEffectType(boosterEffectType),
      BoosterType(boosterType),
      AffectedDataList(std::move(affectedDataList)) {}

// An absent group list is kept as absent and not turned into an empty one, so "not yet checked"
// stays distinct from "checked, no groups".
GameplayBoosterBlastAffectData::GameplayBoosterBlastAffectData(
    GameplayBoosterAffectedDataList affectedDataList,
    std::optional<std::vector<MatchGroupData>> matchGroupDataList, ::BoosterType boosterType)
    : GameplayBoosterAffectData(::BoosterEffectType::Blast, boosterType, std::move(affectedDataList)),
      MatchGroupDataList(std::move(matchGroupDataList)) {}

GameplayBoosterColorChangeAffectData::GameplayBoosterColorChangeAffectData(
    GameplayBoosterAffectedDataList affectedDataList, BoardTileColorType colorTypeToChange,
    ::BoosterType boosterType)
    : GameplayBoosterAffectData(::BoosterEffectType::ColorChange, boosterType, std::move(affectedDataList)),
      ColorTypeToChange(colorTypeToChange) {}
