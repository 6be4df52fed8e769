#pragma once
// The colours of labels, frames and effects by game value, as "#RRGGBB" texts for the caller to parse;
// an argument outside a table gives the empty text or the table's named default. Also the text colour
// presets and the colour ramps of the board's blast trails and selection.
#include <memory>
#include <string>

#include "data/config/StarRank.h"
#include "data/config/board/BoardTileEnums.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/config/horse/HorseEnums.h"
#include "engine/assets/AssetRecords.h"
#include "engine/render/Gradient.h"

namespace app {

struct ColorProvider {
    static std::string GetHorseConditionBarStatusColorHex(HorseStatusType status);
    static std::string GetHorseStatusFaceTextHex(HorseStatusType status);
    static std::string GetHorseStatusBackTextHex(HorseStatusType status);
    static std::string GetHorseRarityHex(Rarity rarity, bool isDefault);
    static std::string GetHorseRarityTextHex(Rarity rarity, bool isDefault);
    static std::string GetHorseRatingInfoCircleHex(Rarity rarity);
    static std::string GetBoosterItemBackgroundHex(StarRank rank);
    static std::string GetBoosterOverlayColor(BoardTileColorType color);
    static std::string GetBoardVFXTileBlastTrailBeamColor(BoardTileColorType color);
    static std::string GetBoardVFXTileBlastTrailColor(BoardTileColorType color);
    static std::string GetDerbyModeItemBgColor(DerbyMode mode);
    static std::string GetDerbyModeItemBgInnerColor(DerbyMode mode);
    static std::string GetDerbyModeItemBgOutlineColor(DerbyMode mode);
    static std::string GetDerbyModeItemDerbyModeTypeBorderTextColor(DerbyMode mode);

    static std::string GetRacerProgressStandingColor(int standing);
    static std::string GetLiveStandingItemStandingInfoFaceTextColor(int standing, bool didRoundEnd);
    static std::string GetLiveStandingItemStandingInfoBorderTextColor(int standing);

    static std::string GetRacerItemFaceTextHex(bool isPlayer);
    static std::string GetRacerItemBackTextHex(bool isPlayer);
    static std::string GetMatchmakingRacerInfoTextColor(bool isPlayer);
    static std::string GetInactiveRoundItemBGHex(bool isRoundItemFromPreviousRound);
    static std::string GetInactiveRoundItemTextHex(bool isRoundItemFromPreviousRound);
    static std::string GetRoundEndPlacementInfoText(bool isEliminated);
    static std::string GetPlacementArrowColor(bool isSafe);
    static std::string GetAIRacerProgressInfoColor(bool isSafe);

    // By the distance to the player's racer in whole units, in bands of 100; negative: empty.
    static std::string GetGameplayRacerDistanceInfoLabelColor(bool isAtFront, int distance);

    // Text colour presets (data assets).
    static std::shared_ptr<const engine::ScriptableAsset> GetRacerProgressStandingColorGradientAsset(
        int standing);
    static std::shared_ptr<const engine::ScriptableAsset> GetRoundInfoFinalRoundColorGradientAsset();

    // A new ramp on every call.
    static engine::Gradient GetBoardVFXTileBlastTrailGradiantColor(BoardTileColorType color);
    static engine::Gradient GetBoardVFXTileBlastTrailInsideGradiantColor(BoardTileColorType color);
    static engine::Gradient GetBoardVFXTileSelectionGradiantColor(BoardTileColorType color);
};

}  // namespace app
