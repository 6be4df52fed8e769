/*
 * Passes the board's requests for one tile on to its view, and drops them while the tile is hidden
 * because ShownView() is null then. Spawn is the way in: it places the view and calls Show, after
 * which the play methods reach it. Falls and recolours run as routines on the view; the rest are
 * plain calls. The view reports the end of a blast, whirlpool or recolour through events, and the
 * handlers at the bottom hide the tile or pass the news on.
 */
#include "presentation/board/tiles/BoardTileController.h"

#include "framework/core/ZMono.h"

using TileView = presentation::BoardTileView;

// Changes the record in the model and nothing else. The view stays subscribed to _followedTile
// until OnRemoveEvents, and nothing is redrawn here; RefreshTile asks for that.
void BoardTileController::UpdateBoardTileData(::BoardTileData* boardTileData) {
    if (_model)
        _model->UpdateBoardTileData(boardTileData);
}

void BoardTileController::RefreshTile() {
    if (TileView* view = ShownView())
        view->Refresh();
}

// Uses View() because ShownView() is still null before Show. The view is placed first so that it
// does not appear where its last use left it.
void BoardTileController::Spawn(bool spawnAboveBoard) {
    const ::BoardTileData* tile = BoardTileData();
    TileView* view = View();
    if (!tile || !view)
        return;
    view->SetSpawnPositionAndScale(tile->Position, tile->Scale, spawnAboveBoard);
    Show();
}

void BoardTileController::ShiftTile(float extraDuration, float delay, engine::Ease shiftDownEase) {
    TileView* view = ShownView();
    // Routines are not started while the scene changes, so nothing falls into the next scene.
    if (!view || !view->Visible() || framework::ZMono::IsBusy())
        return;
    // The routine belongs to the view, so it stops with the view's object instead of running on
    // for a tile that has been hidden.
    view->StartCoroutine(view->PlayShiftAnimation(extraDuration, delay, shiftDownEase));
}

void BoardTileController::PlayMatchAnimation(float delay) {
    if (TileView* view = ShownView())
        view->PlayMatchAnimation(delay);
}

void BoardTileController::PlayThunderShakeAnimation(float delay) {
    if (TileView* view = ShownView())
        view->PlayThunderShakeAnimation(delay);
}

void BoardTileController::PlayBlastAnimation(float delay) {
    if (TileView* view = ShownView())
        view->PlayBlastAnimation(delay);
}

// Ends in the same view event as a blast, so OnBlastAnimationCompleted hides a merged tile as
// well.
void BoardTileController::PlayMergeAnimation(float delay, engine::Vec2 mergePosition) {
    if (TileView* view = ShownView())
        view->PlayMergeAnimation(delay, mergePosition);
}

void BoardTileController::PlayConvertToSpecialTileAnimation(float delay) {
    if (TileView* view = ShownView())
        view->PlayConvertToSpecialTileAnimation(delay);
}

void BoardTileController::PlayWhirlpoolAnimation() {
    if (TileView* view = ShownView())
        view->PlayWhirlpoolAnimation();
}

void BoardTileController::PlaySequenceAnimation(engine::Vec2 targetPosition, SequenceType sequenceType,
                                                float delay, bool isSelected,
                                                SwitchAnimationType switchAnimationType) {
    if (TileView* view = ShownView())
        view->PlaySequenceAnimation(targetPosition, sequenceType, delay, isSelected, switchAnimationType);
}

void BoardTileController::PlayColorChangeAnimation(float delay) {
    TileView* view = ShownView();
    if (!view || framework::ZMono::IsBusy())
        return;
    view->StartCoroutine(view->PlayColorChangeAnimation(delay));
}

void BoardTileController::PlayBoosterStormBlastPreAnimation() {
    if (TileView* view = ShownView())
        view->PlayBoosterStormBlastPreAnimation();
}

void BoardTileController::PlayBoosterDiceKingBlastPreAnimation() {
    if (TileView* view = ShownView())
        view->PlayBoosterDiceKingBlastPreAnimation();
}

void BoardTileController::SetSortingLayer(const std::string& sortingLayer) {
    if (TileView* view = ShownView())
        view->SetSortingLayer(sortingLayer);
}

void BoardTileController::ResetSortingLayer() {
    if (TileView* view = ShownView())
        view->ResetSortingLayer();
}

void BoardTileController::OnAddEvents() {
    TileView* view = View();
    if (!view)
        return;
    // Each Remove before its Add keeps a repeated call from subscribing a handler twice, which
    // would report one animation's end twice.
    view->WhirlpoolAnimationCompletedEvent.Remove(this, &BoardTileController::OnWhirlpoolAnimationCompleted);
    view->WhirlpoolAnimationCompletedEvent.Add(this, &BoardTileController::OnWhirlpoolAnimationCompleted);
    view->BlastAnimationCompletedEvent.Remove(this, &BoardTileController::OnBlastAnimationCompleted);
    view->BlastAnimationCompletedEvent.Add(this, &BoardTileController::OnBlastAnimationCompleted);
    view->ColorChangeAnimationCompletedEvent.Remove(this,
                                                    &BoardTileController::OnColorChangeAnimationCompleted);
    view->ColorChangeAnimationCompletedEvent.Add(this, &BoardTileController::OnColorChangeAnimationCompleted);
    // Remembered because UpdateBoardTileData may swap the model's record while the tile is shown;
    // OnRemoveEvents must unsubscribe from this one, not from the new one.
    _followedTile = BoardTileData();
    if (_followedTile) {
        _followedTile->StateChangedEvent.Remove(view, &TileView::OnStateChanged);
        _followedTile->StateChangedEvent.Add(view, &TileView::OnStateChanged);
    }
}

// Reaches the events through View(), so it has to run before OnHide clears _view.
void BoardTileController::OnRemoveEvents() {
    TileView* view = View();
    if (!view)
        return;
    view->WhirlpoolAnimationCompletedEvent.Remove(this, &BoardTileController::OnWhirlpoolAnimationCompleted);
    view->BlastAnimationCompletedEvent.Remove(this, &BoardTileController::OnBlastAnimationCompleted);
    view->ColorChangeAnimationCompletedEvent.Remove(this,
                                                    &BoardTileController::OnColorChangeAnimationCompleted);
    if (_followedTile)
        _followedTile->StateChangedEvent.Remove(view, &TileView::OnStateChanged);
    _followedTile = nullptr;
}

// Hides without raising an event of the controller, unlike a blast.
void BoardTileController::OnWhirlpoolAnimationCompleted(engine::Component*, const framework::ZEventArgs&) {
    Hide();
}

// Hide comes first, so listeners find the tile already hidden.
void BoardTileController::OnBlastAnimationCompleted(engine::Component*, const framework::ZEventArgs&) {
    Hide();
    BlastAnimationCompletedEvent.Raise(this, framework::ZEventArgs{});
}

void BoardTileController::OnColorChangeAnimationCompleted(engine::Component*, const framework::ZEventArgs&) {
    ColorChangeAnimationCompletedEvent.Raise(this, framework::ZEventArgs{});
}
