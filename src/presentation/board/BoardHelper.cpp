/*
 * Turns column and row counts into cell scales, cell positions and the sizes of the board's
 * surroundings, and turns the rules' blast groups into one timeline. Scale and position both start
 * from the cell size that MeasureTemplateSprite reads off a template, so a caller should ask for
 * both with the same template and counts: the scale goes back in as squareScale when the cells are
 * placed. The frame, background and mask sizes skip the measuring and work from the default cell.
 * The only state kept between calls is a table of measured sizes; the timeline is built afresh
 * each time.
 */
#include "presentation/board/BoardHelper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/audio/AudioClipNames.h"

namespace presentation {

namespace {

// A line of exactly seven cells of 1.6 and six gaps adds up to 12.37 only up to the last bit of a float;
// it still counts as fitting.
constexpr float kFitSlack = 1e-4f;

// Gaps lie only between cells, so there is one fewer than there are cells: 7 cells of 1.6 give
// 11.2 + 6 x 0.195 = 12.37.
float LineSize(int count, float cell) {
    return static_cast<float>(count) * cell + static_cast<float>(count - 1) * BoardHelper::_defaultOffset;
}

// Offset of cell `number` (from 1) of a line of `count` cells of size `cell` from the line's centre.
float LineOffset(int number, int count, float cell) {
    // The cell arrives already scaled and the gap is added at full size, so neighbouring centres
    // lie 1.6 + 0.195 = 1.795 apart at scale 1.
    const float step = cell + BoardHelper::_defaultOffset;
    if (count % 2 != 0) {
        // Of 7 cells the middle one is number 4: it lands on 0, and cell 1 on -3 x 1.795 = -5.385.
        const int middle = (count + 1) / 2;
        return static_cast<float>(number - middle) * step;
    }
    const int half = count / 2;
    // The two middle cells of an even line sit half a gap and half a cell from the centre: for 2
    // cells of 1.6 that is -0.8975 and +0.8975. Cells further out add whole steps to that.
    const float halfGap = BoardHelper::_defaultOffset * 0.5f;
    if (number > half)
        return halfGap + cell * 0.5f + static_cast<float>(number - half - 1) * step;
    return -halfGap - cell * 0.5f - static_cast<float>(half - number) * step;
}

// Only the cells follow the scale; gaps and padding are added at full size, matching how
// LineOffset places the cells. Seven cells at scale 1 with the frame's padding of 0.45 give 11.2 +
// 1.17 + 0.45 = 12.82.
float FrameLine(float scale, int count, float padding) {
    return scale * BoardHelper::_defaultTileSize * static_cast<float>(count) +
           static_cast<float>(count - 1) * BoardHelper::_defaultOffset + padding;
}

// The cell part is expressed in multiples of the 0.64 mask size instead of world units, so a
// default cell counts as 1.6 / 0.64 = 2.5. Seven cells at scale 1 give 17.5 + 1.17 + 0.6 = 19.27.
float MaskLine(float scale, int count) {
    return scale * BoardHelper::_defaultTileSize / BoardHelper::_defaultMaskSize * static_cast<float>(count) +
           static_cast<float>(count - 1) * BoardHelper::_defaultOffset +
           BoardHelper::_boardMaskTotalPaddingSize;
}

MinMaxComponent MinMaxOf(std::span<const BoardTileData> tiles, bool rows) {
    // The minimum starts high so that the first tile replaces it. The maximum starts at 0, which
    // relies on indices never being negative. With no tiles both starting values come back,
    // leaving the minimum above the maximum.
    int min = INT_MAX;
    int max = 0;
    for (const BoardTileData& tile : tiles) {
        const int index = rows ? tile.IndexData.RowIndex : tile.IndexData.ColumnIndex;
        min = std::min(min, index);
        max = std::max(max, index);
    }
    return MinMaxComponent(static_cast<float>(min), static_cast<float>(max));
}

// The measure of the last template asked for, kept while that template stays loaded: a board asks for
// it once per cell.
struct MeasuredTemplate {
    std::string name;
    // Held weakly so that this table does not keep a template loaded; once the template is
    // released, the lock yields null and the stored size no longer counts.
    std::weak_ptr<const engine::ObjectTemplate> template_;
    engine::Vec2 size;
};

// Holds at most one entry per template name, since measuring a name again overwrites its entry.
// The background cell and the tile can therefore alternate without pushing each other out.
std::vector<MeasuredTemplate>& MeasuredTemplates() {
    static std::vector<MeasuredTemplate> measured;
    return measured;
}

std::shared_ptr<const BlastTileVFXData> ChooseVFX(const MatchGroupData& group, std::size_t index,
                                                  const BoardTileData& tile,
                                                  const std::vector<MatchGroupData>& groups) {
    switch (tile.TileType()) {
        case BoardTileType::Default:
            // A tile that turns into a special tile stays on the board in its new form, so it
            // shows no blast effect.
            return std::make_shared<BlastTileVFXData>(tile.ConvertToSpecialTile ? BlastVFXType::None
                                                                                : BlastVFXType::Default);
        case BoardTileType::Arrow: {
            // In a PlusArrow blast the effect goes by the place in the group and not by the
            // arrow's own direction: the first tile fires horizontally and any later arrow
            // vertically, so two arrows of the same direction still form a plus. The order of the
            // group's tiles therefore matters.
            if (group.BlastType == BlastType::PlusArrow)
                return std::make_shared<BlastTileVFXData>(index == 0 ? BlastVFXType::HorizontalArrow
                                                                     : BlastVFXType::VerticalArrow);
            // An arrow whose config is not an arrow config counts as horizontal.
            const ArrowBoardTileScriptableConfigData* arrow = AsArrow(tile.ConfigData.get());
            const bool vertical = arrow && arrow->ArrowType == BoardTileArrowType::Vertical;
            return std::make_shared<BlastTileVFXData>(vertical ? BlastVFXType::VerticalArrow
                                                               : BlastVFXType::HorizontalArrow);
        }
        case BoardTileType::Bomb:
            return std::make_shared<BlastTileVFXData>(BlastVFXType::Bomb);
        case BoardTileType::Thunder: {
            // The tiles a thunder hits are listed in a group of their own, the one of type Thunder
            // that starts from this tile. The tile itself may be blasted by another group, which
            // is why all groups are searched.
            auto own = std::find_if(groups.begin(), groups.end(), [&](const MatchGroupData& g) {
                return g.BlastType == BlastType::Thunder && g.OriginTileData.Id == tile.Id;
            });
            // Without a group of its own the thunder has no targets for its bolts, so it shows the
            // plain effect.
            if (own == groups.end())
                return std::make_shared<BlastTileVFXData>(BlastVFXType::Default);
            std::vector<engine::Vec2> positions;
            positions.reserve(own->BlastTileDataList.size());
            for (const BlastedTileData& hit : own->BlastTileDataList)
                positions.push_back(hit.BoardTileData.Position);
            return std::make_shared<BlastTileThunderVFXData>(std::move(positions));
        }
    }
    return std::make_shared<BlastTileVFXData>(BlastVFXType::Default);
}

std::shared_ptr<const BlastTileAnimationData> ChooseAnimation(const MatchGroupData& group,
                                                              const BoardTileData& tile) {
    // Must be tested before the merge: the converting tile can itself be the group's origin and
    // still a plain tile, and would then fly into its own position instead of converting.
    if (tile.ConvertToSpecialTile)
        return std::make_shared<BlastTileAnimationData>(BlastAnimationType::ConvertToSpecialTile);
    // Plain tiles fly into the special tile their line makes; special tiles caught in that line fade.
    if (group.OriginTileData.ConvertToSpecialTile && tile.TileType() == BoardTileType::Default)
        return std::make_shared<BlastTileMergeAnimationData>(group.OriginTileData.Position);
    return std::make_shared<BlastTileAnimationData>(BlastAnimationType::FadeOut);
}

}  // namespace

engine::Vec3 BoardHelper::GetTileBackgroundScale(int columnCount, int rowCount) {
    return CalculateTileBackgroundScale(columnCount, rowCount);
}

// The background cell and the tile are measured on separate templates, so their scales can differ
// when their sprites do.
engine::Vec3 BoardHelper::CalculateTileBackgroundScale(int columnCount, int rowCount) {
    return CalculateCellScale(MeasureTemplateSprite(PresentationConfig::BOARDTILEBACKGROUND_VIEW),
                              columnCount, rowCount);
}

engine::Vec3 BoardHelper::GetTileScale(int columnCount, int rowCount) {
    return CalculateTileScale(columnCount, rowCount);
}

engine::Vec3 BoardHelper::CalculateTileScale(int columnCount, int rowCount) {
    return CalculateCellScale(MeasureTemplateSprite(PresentationConfig::BOARDTILE_VIEW), columnCount,
                              rowCount);
}

engine::Vec3 BoardHelper::CalculateCellScale(engine::Vec2 cellSize, int columnCount, int rowCount) {
    const float width = LineSize(columnCount, cellSize.x);
    const float height = LineSize(rowCount, cellSize.y);
    // Both lines have to fit; one line that is too long is enough to shrink the cells in both
    // directions.
    if (width <= _maxLineSize + kFitSlack && height <= _maxLineSize + kFitSlack)
        return {1, 1, 1};
    // The longer line is picked by its measured length, not by its count, so cells that are not
    // square are judged correctly.
    const int n = width < height ? rowCount : columnCount;
    if (n <= 0)
        return {1, 1, 1};
    // Takes the gaps off the available length, shares the rest among the cells and expresses one
    // share relative to the default cell. For 8 columns: (12.37 - 7 x 0.195) / 8 = 1.3756, and
    // 1.3756 / 1.6 gives a scale of about 0.86.
    const float s = (_maxLineSize - static_cast<float>(n - 1) * _defaultOffset) / static_cast<float>(n) /
                    _defaultTileSize;
    return {s, s, s};
}

engine::Vec2 BoardHelper::GetTileBackgroundPosition(int columnNumber, int rowNumber, engine::Vec3 squareScale,
                                                    const engine::Transform& boardTileAreaTransform,
                                                    int columnCount, int rowCount) {
    return CalculateCellPosition(MeasureTemplateSprite(PresentationConfig::BOARDTILEBACKGROUND_VIEW),
                                 columnNumber, rowNumber, squareScale, boardTileAreaTransform, columnCount,
                                 rowCount);
}

engine::Vec2 BoardHelper::GetTilePosition(int columnNumber, int rowNumber, engine::Vec3 squareScale,
                                          const engine::Transform& boardTileAreaTransform, int columnCount,
                                          int rowCount) {
    return CalculateCellPosition(MeasureTemplateSprite(PresentationConfig::BOARDTILE_VIEW), columnNumber,
                                 rowNumber, squareScale, boardTileAreaTransform, columnCount, rowCount);
}

engine::Vec2 BoardHelper::CalculateCellPosition(engine::Vec2 cellSize, int columnNumber, int rowNumber,
                                                engine::Vec3 squareScale,
                                                const engine::Transform& boardTileAreaTransform,
                                                int columnCount, int rowCount) {
    const engine::Vec2 offset =
        CellOffset(cellSize, columnNumber, rowNumber, squareScale, columnCount, rowCount);
    // Applies the area's own position and scale. With the area at BoardLayout's values, the bottom
    // left cell of a 7 x 7 board goes from (-5.385, -5.385) to (-4.308, -8.558).
    return boardTileAreaTransform.TransformPoint({offset.x, offset.y, 0}).xy();
}

engine::Vec2 BoardHelper::CellOffset(engine::Vec2 cellSize, int columnNumber, int rowNumber,
                                     engine::Vec3 squareScale, int columnCount, int rowCount) {
    return {LineOffset(columnNumber, columnCount, squareScale.x * cellSize.x),
            LineOffset(rowNumber, rowCount, squareScale.y * cellSize.y)};
}

engine::Vec2 BoardHelper::MeasureTemplateSprite(const std::string& templateName) {
    const engine::Vec2 fallback{_defaultTileSize, _defaultTileSize};
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services || !services->Resource()) {
        engine::Console::Warning("BoardHelper: no resource service to measure '" + templateName +
                                 "'; cells take the default size");
        return fallback;
    }
    // The lookup runs even when a size is already stored, because the stored size is only valid
    // for the very template object found now.
    engine::ObjectTemplatePtr found = app::ResourceServiceExtensions::GetGameObject(
        *services->Resource(), templateName, app::MainKey::Game);
    if (!found)
        return fallback;  // the lookup has logged it
    auto& measured = MeasuredTemplates();
    auto known = std::find_if(measured.begin(), measured.end(),
                              [&](const MeasuredTemplate& m) { return m.name == templateName; });
    // Comparing the objects and not just the names forces a new measurement after a template has
    // been unloaded and loaded again.
    if (known != measured.end() && known->template_.lock() == found)
        return known->size;

    // The sprite is read from a temporary copy, which is switched off at once and destroyed before
    // the method returns, so nothing stays behind in the scene.
    engine::GameObject* copy = found->Instantiate();
    engine::Vec2 size = fallback;
    if (copy) {
        copy->SetActive(false);
        const engine::SpriteRenderer* renderer = copy->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (renderer && renderer->sprite()) {
            const engine::Rect& rect = renderer->sprite()->rect();
            // A sprite 160 pixels wide measures 1.6 world units.
            size = {rect.width * 0.01f, rect.height * 0.01f};
        } else {
            engine::Console::Warning("BoardHelper: the template '" + templateName +
                                     "' has no sprite to measure; cells take the default size");
        }
        engine::GameObject::DestroyImmediate(copy);
    }
    // The fallback size is stored as well, so a template without a sprite is reported once and not
    // for each cell.
    if (known != measured.end())
        *known = {templateName, found, size};
    else
        measured.push_back({templateName, found, size});
    return size;
}

engine::Vec2 BoardHelper::GetBoardFrameSize(engine::Vec3 tileScale,
                                            const BoardDimensionsConfigData& dimensions) {
    return GetBoardFrameSize(tileScale, dimensions.ColumnCount, dimensions.RowCount);
}

engine::Vec2 BoardHelper::GetBoardFrameSize(engine::Vec3 tileScale, int columnCount, int rowCount) {
    return {FrameLine(tileScale.x, columnCount, _boardFrameTotalPaddingSize),
            FrameLine(tileScale.y, rowCount, _boardFrameTotalPaddingSize)};
}

engine::Vec2 BoardHelper::GetBoardBackgroundSize(engine::Vec3 tileScale,
                                                 const BoardDimensionsConfigData& dimensions) {
    return GetBoardBackgroundSize(tileScale, dimensions.ColumnCount, dimensions.RowCount);
}

engine::Vec2 BoardHelper::GetBoardBackgroundSize(engine::Vec3 tileScale, int columnCount, int rowCount) {
    return {FrameLine(tileScale.x, columnCount, _boardBackgroundTotalPaddingSize),
            FrameLine(tileScale.y, rowCount, _boardBackgroundTotalPaddingSize)};
}

engine::Vec2 BoardHelper::GetBoardMaskSize(engine::Vec3 tileScale,
                                           const BoardDimensionsConfigData& dimensions) {
    return GetBoardMaskSize(tileScale, dimensions.ColumnCount, dimensions.RowCount);
}

engine::Vec2 BoardHelper::GetBoardMaskSize(engine::Vec3 tileScale, int columnCount, int rowCount) {
    return {MaskLine(tileScale.x, columnCount), MaskLine(tileScale.y, rowCount)};
}

MinMaxComponent BoardHelper::GetMinMaxRowIndex(std::span<const BoardTileData> tiles) {
    return MinMaxOf(tiles, true);
}

MinMaxComponent BoardHelper::GetMinMaxColumnIndex(std::span<const BoardTileData> tiles) {
    return MinMaxOf(tiles, false);
}

std::vector<BlastTileSequenceData> BoardHelper::GetBlastTileSequenceDataList(
    const std::vector<MatchGroupData>& matchGroupDataList) {
    // A special tile among the tiles the move itself lined up pops first: every blast waits for it.
    const bool initialSpecial =
        std::any_of(matchGroupDataList.begin(), matchGroupDataList.end(), [](const MatchGroupData& g) {
            // Only groups from the move itself count; a special tile reached later by another
            // blast adds no delay.
            return g.IsInitialMatch &&
                   std::any_of(g.BlastTileDataList.begin(), g.BlastTileDataList.end(),
                               [](const BlastedTileData& t) { return t.BoardTileData.IsSpecial(); });
        });
    // One value is shared by all entries, so the wait shifts the whole blast and leaves the
    // spacing between its tiles unchanged.
    const float extraDelay =
        initialSpecial ? GameplayAnimationConfig::BOARD_TILE_MATCH_ANIMATION_DURATION : 0.0f;

    std::vector<BlastTileSequenceData> timeline;
    for (const MatchGroupData& group : matchGroupDataList) {
        for (std::size_t i = 0; i < group.BlastTileDataList.size(); ++i) {
            const BlastedTileData& blasted = group.BlastTileDataList[i];
            const BoardTileData& tile = blasted.BoardTileData;
            // The rules list every blasted tile before the swap too; should one be missing, the tile
            // stands for itself.
            auto before = std::find_if(
                group.BlastTileDataListBeforeSwitch.begin(), group.BlastTileDataListBeforeSwitch.end(),
                [&](const BlastedTileData& b) { return b.BoardTileData.Id == tile.Id; });
            const BoardTileData& beforeSwitch =
                before != group.BlastTileDataListBeforeSwitch.end() ? before->BoardTileData : tile;
            // The entry takes its own copies of both tiles, so the timeline stays valid after the
            // groups are gone. The index and the full group list go along because PlusArrow and
            // Thunder effects depend on them.
            timeline.emplace_back(tile, beforeSwitch, group.GetBlastedTileDelay(blasted), extraDelay,
                                  group.BlastType, ChooseVFX(group, i, tile, matchGroupDataList),
                                  ChooseAnimation(group, tile));
        }
    }
    return timeline;
}

std::string BoardHelper::GetSpecialTileMatchSfxName(BlastType blastType) {
    using Sfx = app::SfxAudioClipName;
    switch (blastType) {
        case BlastType::PlusArrow:
            return Sfx::GameSpecialTileComboArrowArrow;
        case BlastType::ArrowBomb:
            return Sfx::GameSpecialTileComboArrowBomb;
        case BlastType::ArrowThunder:
            return Sfx::GameSpecialTileComboArrowThunder;
        case BlastType::BombBomb:
            return Sfx::GameSpecialTileComboBombBomb;
        case BlastType::BombThunder:
            return Sfx::GameSpecialTileComboBombThunder;
        case BlastType::ThunderThunder:
            return Sfx::GameSpecialTileComboThunderThunder;
        // Also catches any combination added to BlastType later, which stays without a sound name
        // until it gets a case here.
        default:
            return {};
    }
}

}  // namespace presentation
