#pragma once
// The board on screen, kept in step with the board rules. The rules change the board model first (tile
// states, kinds, colours, cells and positions); the board then animates what changed and says when it
// is done, and only then do the rules go on.
//
// It keeps one background square and one tile controller per cell, both indexed [column][row] (row 0 at
// the bottom). What it plays:
//   round start  every tile is Spawning: each gets a view 20 units above its place and the board falls in
//   switch       the swap of the two tiles (there and back when refused), then the haptic and the caller
//   blast        match pops, thunder shakes, then every tile fades, merges or converts along the blast
//                timeline; once every fading or merging tile is gone: re-index, spawn, shift
//   shift        column by column (each after a random start of up to 0.1 s) the Shifting and Spawning
//                tiles fall, higher tiles 0.03 s longer each; BoardShiftCompletedEvent comes when the
//                latest column has landed and settled, on the clock, not by counting tiles
//   recolour     the listed tiles take their new colour; ColorChangeCompletedEvent when all have
//   regenerate   every tile whirls away; 0.65 s later the tiles take the new board's records and it
//                falls in as at a round's start
// and the two booster pre-animations (the storm hides its tiles, the dice king shakes them) and the
// tutorial's highlight of the cells a step points at.
//
// A blast that leaves the board nothing to wait for (every blasted tile turns special, or none of them
// is on screen) goes on at once to re-index, spawn and shift, so the rules never wait for ever; so does a
// recolour with nothing to recolour.
//
// The tiles' models point at the records of the rules' grid. The board holds on to that grid's tiles
// (a shallow copy) so that a grid the rules replace, when they generate a new board, stays alive until
// the tiles have whirled away and been pointed at the new one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/IEvent.h"
#include "framework/core/ZEvent.h"
#include "framework/mvc/ZController.h"
#include "game/rules/board/BoardTileGrid.h"
#include "game/rules/match/MatchGroupData.h"
#include "game/rules/match/MatchState.h"
#include "game/rules/match/SwitchResultData.h"
#include "presentation/board/BlastTileSequenceData.h"
#include "presentation/board/background/BoardTileBackgroundController.h"
#include "presentation/board/board/BoardView.h"
#include "presentation/board/tiles/BoardTileController.h"

class ITutorialPartProcessor;
struct TutorialStepStartEventArgs;
struct TutorialStepCompleteEventArgs;

class BoardController final : public framework::ZController<BoardModel, BoardModelData, BoardView> {
public:
    using Event = framework::ZEvent<BoardController*, const framework::ZEventArgs&>;

    BoardController();
    ~BoardController() override;

    Event BoardShiftCompletedEvent;
    Event ColorChangeCompletedEvent;

    // ---- What the match controller asks for
    // InitialBoardShift: spawn, then the round's first fall. Any other state: nothing.
    void MatchStateChanged(MatchState state);
    // The swap of the result's two tiles; after it, the haptic and onComplete.
    void PlaySwitchAnimation(const SwitchMatchResultData& result, std::function<void()> onComplete);
    // Before each blast: the tiles whose fade or merge the board will wait for.
    void InitializeBlastedBoardTileControllerList(const std::vector<MatchGroupData>& matchGroupDataList);
    void PlayBlastSequence(const std::vector<BlastTileSequenceData>& blastTileSequenceDataList);
    // Before each recolour: the tiles whose recolour the board will wait for.
    void InitializeColorChangedBoardTileControllerList(const std::vector<BoardTileData>& tiles);
    void PlayColorChangeAnimations(const std::vector<BoardTileData>& tiles);
    // Every tile hides (views back to the pool); the next round's first fall fills the board anew.
    void PrepareForNextRound();

    // ---- Its own steps, open for the tests and tools that drive a board
    void ShiftBoard(bool isInitialShift);
    void SpawnUpdatedTileMVCs();
    void RearrangeBoardTileControllers();
    // Every tile whirls away; onComplete 0.65 s later.
    void ResetBoard(std::function<void()> onComplete);
    void RegenerateBoard();
    void PlayBoosterStormBlastPreAnimations(const std::vector<BoardTileData>& tiles);
    void PlayBoosterDiceKingBlastPreAnimations(const std::vector<BoardTileData>& tiles);

    // ---- Reading the board
    int ColumnCount() const { return static_cast<int>(_tiles.size()); }
    int RowCount() const { return _tiles.empty() ? 0 : static_cast<int>(_tiles.front().size()); }
    BoardTileController* TileControllerAt(int column, int row) const;
    BoardTileBackgroundController* BackgroundControllerAt(int column, int row) const;
    BoardTileController* FindTileController(const BoardTileData& tile) const;
    const std::vector<BoardTileController*>& BlastedBoardTileControllerList() const { return _blasted; }
    const std::vector<BoardTileController*>& ColorChangedBoardTileControllerList() const {
        return _colorChanged;
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    using TileGrid = std::vector<std::vector<std::unique_ptr<BoardTileController>>>;

    void InitializeBoardTileBackgroundMVCs();
    void ClipTilesToTheBoard();
    void InitializeBoardTileMVCs();
    void ShowBoardTileMVCs();
    // The cell's scale and the world position of cell (column, row), as both grids lay them out.
    // World size of a cell at scale 1: the one the board was given, or the measure of its square.
    engine::Vec2 CellSize() const;
    engine::Vec3 CellScale() const;
    engine::Vec2 CellPosition(int column, int row, engine::Vec3 scale) const;
    // Writes the cell's place and size into every record of the rules' grid.
    void WriteTilePlacements();
    // Gives the tile a view from the pool, under the board's tiles.
    bool GiveView(BoardTileController& controller);

    void PlayMatchAnimations(const std::vector<BlastTileSequenceData>& list);
    void PlayThunderShakeAnimations(const std::vector<BlastTileSequenceData>& list);
    void PlayBlastAnimations(const std::vector<BlastTileSequenceData>& list);
    void OnBoardTileBlastAnimationCompleted(BoardTileController* sender, const framework::ZEventArgs& args);
    void OnBoardTileColorChangeAnimationCompleted(BoardTileController* sender,
                                                  const framework::ZEventArgs& args);
    // Re-index, spawn and shift once the blast has nothing left to wait for.
    void TryFinishBlast();
    void TryFinishColorChange();
    void StopWaitingForBlasts();
    void StopWaitingForColorChanges();

    void OnRegenerateBoardGameplayEvent(const framework::IEvent& busEvent);
    void OnBoosterBlastGameplayActionEvent(const framework::IEvent& busEvent);
    void OnTutorialStepStart(ITutorialPartProcessor* sender, const TutorialStepStartEventArgs& args);
    void OnTutorialStepComplete(ITutorialPartProcessor* sender, const TutorialStepCompleteEventArgs& args);

    // Runs after `delay` seconds of game time, unless the board has been de-initialised by then.
    void After(float delay, std::function<void()> callback);
    void PlayHaptic(app::HapticPreset preset) const;
    void PlaySfx(const std::string& name) const;
    framework::IEventBusService* EventBus() const;

    std::vector<std::vector<std::unique_ptr<BoardTileBackgroundController>>> _backgrounds;
    TileGrid _tiles;
    // Controllers of tiles no longer on the rules' grid, kept until the board is de-initialised (one of
    // them may be the tile whose completion is being handled).
    std::vector<std::unique_ptr<BoardTileController>> _retired;
    std::vector<BoardTileController*> _blasted;
    std::vector<BoardTileController*> _colorChanged;
    bool _blastInProgress = false;
    bool _startingBlast = false;
    bool _colorChangeInProgress = false;
    bool _startingColorChange = false;
    // The rules' tiles the tile models point at.
    BoardTileGrid _heldTiles;
    // Delayed calls made before the board was de-initialised find this gone.
    std::shared_ptr<bool> _alive;
    framework::IEventBusService* _subscribedBus = nullptr;
    bool _subscribedTutorial = false;
};
