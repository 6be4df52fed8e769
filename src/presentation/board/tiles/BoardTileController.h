#pragma once
// The controller of one tile on the board. It lives in the board's grid for as long as the board does;
// its view comes from the tile pool when the board spawns the tile and goes back when the tile hides
// (its blast or whirlpool done, the next round, the board hidden).
//
// Everything it is asked to play goes to its view while the tile is shown, and nowhere while it is
// hidden: a hidden tile has let go of its view, which is back in the pool and may be another tile's by
// now. Spawning gives it a view again (Init with its own model and the new view).
#include <string>

#include "engine/anim/Ease.h"
#include "framework/core/ZEvent.h"
#include "framework/mvc/ZController.h"
#include "presentation/board/tiles/BoardTileView.h"

class BoardTileController final
    : public framework::ZController<BoardTileModel, BoardTileModelData, presentation::BoardTileView> {
public:
    using Event = framework::ZEvent<BoardTileController*, const framework::ZEventArgs&>;

    // The tile has faded or merged away and hidden.
    Event BlastAnimationCompletedEvent;
    // The tile shows its new colour.
    Event ColorChangeAnimationCompletedEvent;

    bool IsShown() const { return _shown; }
    ::BoardTileData* BoardTileData() const { return _model ? _model->BoardTileData() : nullptr; }
    // The view while the tile is shown; none otherwise.
    presentation::BoardTileView* ShownView() const { return _shown ? View() : nullptr; }

    void UpdateBoardTileData(::BoardTileData* boardTileData);
    void RefreshTile();
    // Puts the view at the tile's place (or 20 units above it) at the tile's scale, then shows the tile.
    void Spawn(bool spawnAboveBoard);
    // The fall onto the tile's place; nothing while the tile is hidden.
    void ShiftTile(float extraDuration, float delay, engine::Ease shiftDownEase);
    void PlayMatchAnimation(float delay);
    void PlayThunderShakeAnimation(float delay);
    void PlayBlastAnimation(float delay);
    void PlayMergeAnimation(float delay, engine::Vec2 mergePosition);
    void PlayConvertToSpecialTileAnimation(float delay);
    void PlayWhirlpoolAnimation();
    void PlaySequenceAnimation(engine::Vec2 targetPosition, SequenceType sequenceType, float delay,
                               bool isSelected, SwitchAnimationType switchAnimationType);
    void PlayColorChangeAnimation(float delay);
    void PlayBoosterStormBlastPreAnimation();
    void PlayBoosterDiceKingBlastPreAnimation();
    void SetSortingLayer(const std::string& sortingLayer);
    void ResetSortingLayer();

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnShow() override { _shown = true; }
    // The view has gone back to its pool: the tile lets go of it until it is spawned again.
    void OnHide() override {
        _shown = false;
        _view = nullptr;
    }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnWhirlpoolAnimationCompleted(engine::Component* sender, const framework::ZEventArgs& args);
    void OnBlastAnimationCompleted(engine::Component* sender, const framework::ZEventArgs& args);
    void OnColorChangeAnimationCompleted(engine::Component* sender, const framework::ZEventArgs& args);

    bool _shown = false;
    // The record whose state changes the view follows while shown.
    ::BoardTileData* _followedTile = nullptr;
};
