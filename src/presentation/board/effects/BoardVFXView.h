#pragma once
// The board's effects layer: the glow that follows a swiped tile, the flash on a first match, and for
// every entry of a blast timeline its tile's burst (or special-tile blast), its trail to the player's
// horse and, for a tile of the booster's colour, its icon flying to the booster button; and the blast
// sounds, the cascade's blast sound one pitch step higher for every further cascade of a move.
//
// Effects are shown after their delay (their own records always say 0) and placed at the tiles' world
// positions, under this view, which stands at the board area's place and scale. Nothing is cancelled:
// what was scheduled plays to its end whatever the board does meanwhile.
//
// Every blasted tile sends exactly one trail, and every trail reports its arrival once; a trail the pool
// could not give still reports its arrival when it would have landed, so the race's travel queue stays
// in step with the blast.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/mvc/ZView.h"
#include "game/rules/match/MatchGroupData.h"
#include "game/rules/match/MatchResult.h"
#include "game/rules/match/SwitchResultData.h"
#include "presentation/board/BlastTileSequenceData.h"
#include "presentation/board/effects/BoardVFXModel.h"

namespace engine {
class GameObject;
}
namespace presentation {
class BoardSpecialTileBlastVFXPlayer;
}

class BoardVFXView final : public framework::ZView<BoardVFXModel, BoardVFXModelData> {
public:
    BoardVFXView();
    ~BoardVFXView() override;

    static constexpr const char* TemplateName = "BoardVFXView";

    // Adds the view's and the switch glow's templates to the game scene's group (once).
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate();

    void PlaySwitchVFX(const SwitchMatchResultData& switchMatchResultData);
    void PlayMatchVFX(const std::vector<MatchGroupData>& matchGroupDataList, MatchResult matchResult,
                      std::function<void()> onComplete);
    void PlayBlastVFXs(const std::vector<BlastTileSequenceData>& blastTileDataList, bool isAutoMatch);
    // A recolouring booster has no board effect of its own.
    void PlayColorChangeVFXs(const std::vector<BoardTileData>& /*affectedTileDataList*/) {}

    // ---- The special tiles' blasts, each shown after its delay
    void PlayArrowSpecialTileBlastVFX(engine::Vec2 position, BoardTileArrowType arrowType,
                                      BoardTileColorType colorType, float delay);
    void PlayBombSpecialTileBlastVFX(const BoardTileData& tile, float delay);
    void PlayThunderSpecialTileBlastVFX(const BoardTileData& tile, const BlastTileThunderVFXData& thunderData,
                                        float delay);

    // The pitch step of the next cascade's blast sound.
    int PitchedLevelSfxBlast() const { return _pitchedLevelSfxBlast; }

protected:
    void OnShow() override { _pitchedLevelSfxBlast = 0; }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void PlayDefaultTileBlastVFX(const BoardTileData& tile, float delay);
    void PlayTileTrailVFX(const BoardTileData& tile, float delay);
    void PlayBoosterTileBlastVFX(const BoardTileData& tile, float delay);
    void PlayBlastSfxSequence(bool hasBoosterColor, float smallestDelay, bool isAutoMatch);
    // Runs `call` after `delay` seconds unless this view is gone by then.
    void After(float delay, std::function<void()> call);
    void PlaySfx(const std::string& name) const;
    void ReportTrailArrival() const;
    // The special tiles' blasts, made under this view on the first one.
    presentation::BoardSpecialTileBlastVFXPlayer& SpecialTileBlasts();

    int _pitchedLevelSfxBlast = 0;
    std::unique_ptr<presentation::BoardSpecialTileBlastVFXPlayer> _specialTileBlasts;
};
