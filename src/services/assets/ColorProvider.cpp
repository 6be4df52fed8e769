/*
 * Turns game values into colour texts, using constant tables for enumerations and standings and
 * plain choices for yes-or-no values. The board ramps are built from the same text getters through
 * Parse, so a change to kTrail or kTrailBeam also changes the blast and selection gradients. The
 * text presets are not built here but fetched by name through GroupAssetSource. No state is kept
 * between calls; what must hold is that the order of each table matches the values of its
 * enumeration.
 */
#include "services/assets/ColorProvider.h"

#include <algorithm>

#include "services/assets/GroupAssetSource.h"
#include "services/assets/LookupNames.h"

namespace app {

using namespace lookup;

namespace {

// Indexed by the enumeration's value.
constexpr const char* kConditionBar[] = {"#35C323", "#73E765", "#FFDB3B", "#FF4014", "#D00000"};
// Face and back are read with the same status, so equal positions belong together: index 2 pairs
// #FFDE1A with #665434. A new status needs an entry in both.
constexpr const char* kStatusFace[] = {"#00D800", "#9FED85", "#FFDE1A", "#EA7500", "#AF1414"};
constexpr const char* kStatusBack[] = {"#225E3D", "#225E3D", "#665434", "#784114", "#4C0909"};
constexpr const char* kRarity[] = {"#2EDB3A", "#28B1EA", "#F587D7", "#FFC712"};
constexpr const char* kRarityText[] = {"#2EDB3A", "#28B1EA", "#F587D7", "#8C6B45"};
// Used by both rarity getters when isDefault is set; the rarity argument is then ignored.
constexpr const char* kDefaultRarity = "#8D6C45";
constexpr const char* kRatingCircle[] = {"#3CAB5F", "#00B7E1", "#9F56C2", "#FFD246"};
constexpr const char* kBoosterItemBackground[] = {"#EAD0AD", "#E9E5E2", "#FAC221", "#4A1864"};
constexpr const char* kBoosterOverlay[] = {"#FF1347", "#00FA00", "#5BB6E8", "#FFEE04", "#C045FC", "#FC9C44"};
constexpr const char* kTrailBeam[] = {"#FF003E", "#00D931", "#007BF8", "#F8B100", "#D138FF", "#FF6600"};
constexpr const char* kTrail[] = {"#FF003E", "#5AFF8C", "#007BF8", "#FFD572", "#E58FFF", "#FF8866"};
// The four derby tables are parallel. Index 1 gives background #F30445, inner #B90132, outline
// #831857 and border text #8F0026, so a mode has to keep the same position in each.
constexpr const char* kDerbyBg[] = {"#2DB6ED", "#F30445", "#CC39FD", "#F9942B"};
constexpr const char* kDerbyBgInner[] = {"#148DEE", "#B90132", "#8C16B4", "#C0680C"};
constexpr const char* kDerbyBgOutline[] = {"#2852CC", "#831857", "#532396", "#A2623B"};
constexpr const char* kDerbyBorderText[] = {"#0C57B4", "#8F0026", "#52127A", "#984F04"};

// Indexed by standing 1 to 3.
constexpr const char* kStandingFace[] = {"#896900", "#686689", "#754012"};
constexpr const char* kStandingBorder[] = {"#FFFF00", "#FDFDFE", "#F0BF47"};

// Standings count from 1 and the table from 0, so standing 2 reads table[1]; 0 or 4 gives the
// empty text. The parameter type accepts only tables of three entries, which keeps the range test
// and the table in step.
std::string ByStanding(int standing, const char* const (&table)[3]) {
    return standing >= 1 && standing <= 3 ? table[standing - 1] : "";
}

// Colours by distance band of 100 units: 0 to 100, 101 to 200, ... 501 and more.
constexpr const char* kDistanceAtFront[] = {"#36C324", "#73E765", "#FFDB3A", "#FF6D00", "#FF1C00", "#D00000"};
// The front table in reverse: at distance 50 a racer in front gets green #36C324 and one behind
// gets red #D00000. Change both together to keep them mirrored.
constexpr const char* kDistanceBehind[] = {"#D00000", "#FF1C00", "#FF6D00", "#FFDB3A", "#73E765", "#36C324"};

// The type of the text renderer's colour-gradient presets among the authored data assets.
constexpr const char* kTextGradient = "TextGradient";

// The result of the parse is not checked. Starting from white gives the ramps a defined colour
// when TryParseHex leaves c untouched, as it may for an empty text.
engine::Color Parse(const std::string& hex) {
    engine::Color c = engine::Color::White();
    engine::Color::TryParseHex(hex, c);
    return c;
}

}  // namespace

std::string ColorProvider::GetHorseConditionBarStatusColorHex(HorseStatusType status) {
    return ByIndex(status, kConditionBar);
}
std::string ColorProvider::GetHorseStatusFaceTextHex(HorseStatusType status) {
    return ByIndex(status, kStatusFace);
}
std::string ColorProvider::GetHorseStatusBackTextHex(HorseStatusType status) {
    return ByIndex(status, kStatusBack);
}
std::string ColorProvider::GetHorseRarityHex(Rarity rarity, bool isDefault) {
    return isDefault ? kDefaultRarity : ByIndex(rarity, kRarity);
}
std::string ColorProvider::GetHorseRarityTextHex(Rarity rarity, bool isDefault) {
    return isDefault ? kDefaultRarity : ByIndex(rarity, kRarityText);
}
std::string ColorProvider::GetHorseRatingInfoCircleHex(Rarity rarity) {
    return ByIndex(rarity, kRatingCircle);
}
std::string ColorProvider::GetBoosterItemBackgroundHex(StarRank rank) {
    return ByIndex(rank, kBoosterItemBackground);
}
std::string ColorProvider::GetBoosterOverlayColor(BoardTileColorType color) {
    // The third argument is the colour for a value outside the table, so the overlay and trail
    // getters give a usable colour where the getters without it give the empty text.
    return ByIndex(color, kBoosterOverlay, "#FC2154");
}
std::string ColorProvider::GetBoardVFXTileBlastTrailBeamColor(BoardTileColorType color) {
    return ByIndex(color, kTrailBeam, "#FFFFFF");
}
std::string ColorProvider::GetBoardVFXTileBlastTrailColor(BoardTileColorType color) {
    return ByIndex(color, kTrail, "#FFFFFF");
}
std::string ColorProvider::GetDerbyModeItemBgColor(DerbyMode mode) {
    return ByIndex(mode, kDerbyBg);
}
std::string ColorProvider::GetDerbyModeItemBgInnerColor(DerbyMode mode) {
    return ByIndex(mode, kDerbyBgInner);
}
std::string ColorProvider::GetDerbyModeItemBgOutlineColor(DerbyMode mode) {
    return ByIndex(mode, kDerbyBgOutline);
}
std::string ColorProvider::GetDerbyModeItemDerbyModeTypeBorderTextColor(DerbyMode mode) {
    return ByIndex(mode, kDerbyBorderText);
}

std::string ColorProvider::GetRacerProgressStandingColor(int standing) {
    // Standings other than 1 and 2 share the last colour, so 3, 4 and 0 look alike here, unlike in
    // ByStanding.
    return standing == 1 ? "#FFD200" : standing == 2 ? "#E5E5E5" : "#D6833A";
}
std::string ColorProvider::GetLiveStandingItemStandingInfoFaceTextColor(int standing, bool didRoundEnd) {
    // While the round runs, the face is white for any standing. After it, only 1 to 3 have a
    // colour and the rest get the empty text; the border getter below does not look at the round
    // at all.
    return didRoundEnd ? ByStanding(standing, kStandingFace) : "#FFFFFF";
}
std::string ColorProvider::GetLiveStandingItemStandingInfoBorderTextColor(int standing) {
    return ByStanding(standing, kStandingBorder);
}

std::string ColorProvider::GetRacerItemFaceTextHex(bool isPlayer) {
    return isPlayer ? "#36FF00" : "#FFFFFF";
}
std::string ColorProvider::GetRacerItemBackTextHex(bool isPlayer) {
    return isPlayer ? "#26621E" : "#FFFFFF";
}
std::string ColorProvider::GetMatchmakingRacerInfoTextColor(bool isPlayer) {
    return isPlayer ? "#67EC06" : "#FFFFFF";
}
std::string ColorProvider::GetInactiveRoundItemBGHex(bool isRoundItemFromPreviousRound) {
    return isRoundItemFromPreviousRound ? "#D238FE" : "#705391";
}
std::string ColorProvider::GetInactiveRoundItemTextHex(bool isRoundItemFromPreviousRound) {
    return isRoundItemFromPreviousRound ? "#E9ADFD" : "#584072";
}
std::string ColorProvider::GetRoundEndPlacementInfoText(bool isEliminated) {
    return isEliminated ? "#E52533" : "#FFDA00";
}
std::string ColorProvider::GetPlacementArrowColor(bool isSafe) {
    return isSafe ? "#167E00" : "#8E0014";
}
std::string ColorProvider::GetAIRacerProgressInfoColor(bool isSafe) {
    return isSafe ? "#FFFFFF" : "#F90000";
}

// Subtracting 1 before dividing keeps multiples of 100 in the lower band: 200 gives 199 / 100 = 1,
// while 201 gives 2. From 501 on the band is 5, the last index of both six-entry tables, so 1000,
// which would give 9, is held at 5.
std::string ColorProvider::GetGameplayRacerDistanceInfoLabelColor(bool isAtFront, int distance) {
    if (distance < 0)
        return "";
    // 0..100 is the first band, then every further 100 units one more, the last open-ended.
    const int band = distance <= 100 ? 0 : std::min(5, (distance - 1) / 100);
    return isAtFront ? kDistanceAtFront[band] : kDistanceBehind[band];
}

std::shared_ptr<const engine::ScriptableAsset> ColorProvider::GetRacerProgressStandingColorGradientAsset(
    int standing) {
    // Standing 2 asks for TextGradient_Standing_Silver. Outside 1 to 3 the suffix is empty and the
    // bare prefix is asked for, so callers should be ready for null.
    return GroupAssetSource::GetScriptableObject(
        "TextGradient_Standing_" + ByStanding(standing, {"Gold", "Silver", "Bronze"}), RemoteCommon,
        kTextGradient);
}
std::shared_ptr<const engine::ScriptableAsset> ColorProvider::GetRoundInfoFinalRoundColorGradientAsset() {
    return GroupAssetSource::GetScriptableObject("TextGradient_Final_RoundInfo_Text", Game, kTextGradient);
}

// Each key is a value followed by its position from 0 to 1. The colour goes from trail to beam at
// 0.6 and on to black, while the alpha stays 1 up to 0.6 and reaches 0 at the end, so the black
// itself is fully transparent.
engine::Gradient ColorProvider::GetBoardVFXTileBlastTrailGradiantColor(BoardTileColorType color) {
    engine::Gradient g;
    g.SetKeys({{Parse(GetBoardVFXTileBlastTrailColor(color)), 0},
               {Parse(GetBoardVFXTileBlastTrailBeamColor(color)), 0.6f},
               {engine::Color::Black(), 1}},
              {{1, 0}, {1, 0.6f}, {0, 1}});
    return g;
}
// Here the trail colour holds up to 0.6 and the alpha does the work: down from 1 to 0.2 by then,
// and to 0 at the end.
engine::Gradient ColorProvider::GetBoardVFXTileBlastTrailInsideGradiantColor(BoardTileColorType color) {
    const engine::Color trail = Parse(GetBoardVFXTileBlastTrailColor(color));
    engine::Gradient g;
    g.SetKeys({{trail, 0}, {trail, 0.6f}, {engine::Color::Black(), 1}}, {{1, 0}, {0.2f, 0.6f}, {0, 1}});
    return g;
}
// White at both ends with trail and beam between them, at 0.35 and 0.55. The alpha stays 1 up to
// 0.94, so the fade takes only the last 6 percent.
engine::Gradient ColorProvider::GetBoardVFXTileSelectionGradiantColor(BoardTileColorType color) {
    engine::Gradient g;
    g.SetKeys({{engine::Color::White(), 0},
               {Parse(GetBoardVFXTileBlastTrailColor(color)), 0.35f},
               {Parse(GetBoardVFXTileBlastTrailBeamColor(color)), 0.55f},
               {engine::Color::White(), 1}},
              {{1, 0}, {1, 0.94f}, {0, 1}});
    return g;
}

}  // namespace app
