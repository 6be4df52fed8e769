/*
 * Connects the current match of the derby to the hand view. The model reads through the derby data
 * to the match and its board, giving null, None or an empty list where a link is absent. The
 * controller keeps two levels of subscription, one on the derby for match changes and one on the
 * match for state and hint requests, and moves the second whenever the first fires. Hint requests
 * reach the view only when the view allows that animation.
 */
#include "presentation/game/overlays/GameplayHandController.h"

#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTileData.h"

GameplayMatchDataPtr GameplayHandModel::MatchData() const {
    return Data->NormalModeData ? Data->NormalModeData->CurrentMatchData() : nullptr;
}

MatchState GameplayHandModel::MatchStateValue() const {
    const auto match = MatchData();
    return match ? match->GetState() : MatchState::None;
}

const BoardTileData* GameplayHandModel::CachedValidSelectedBoardTileData() const {
    const auto match = MatchData();
    return match && match->BoardData ? match->BoardData->CachedValidSelectedBoardTileData : nullptr;
}

const BoardTileData* GameplayHandModel::CachedValidSwitchedBoardTileData() const {
    const auto match = MatchData();
    return match && match->BoardData ? match->BoardData->CachedValidSwitchedBoardTileData : nullptr;
}

// Holds zero to two positions, the selected tile before the switched one. If only the switched
// tile is cached, it becomes the first entry.
std::vector<engine::Vec3> GameplayHandModel::GetCachedValidBoardTilePositions() const {
    std::vector<engine::Vec3> positions;
    for (const BoardTileData* tile : {CachedValidSelectedBoardTileData(), CachedValidSwitchedBoardTileData()})
        if (tile)
            positions.push_back({tile->Position.x, tile->Position.y, 0});
    return positions;
}

void GameplayHandController::OnAddEvents() {
    // Dropping the old subscriptions first keeps a repeated call from registering the handlers
    // twice.
    OnRemoveEvents();
    // The subscribed derby is remembered, so removal later reaches the same object even if the
    // model has changed by then.
    _subscribedDerby = _model ? _model->Data->NormalModeData : nullptr;
    if (!_subscribedDerby)
        return;
    _subscribedDerby->CurrentMatchChangedEvent.Add(this, &GameplayHandController::OnCurrentMatchChanged);
    // The event reports only later changes, so a match already running has to be followed here.
    FollowMatch(_subscribedDerby->CurrentMatchData());
}

void GameplayHandController::OnRemoveEvents() {
    if (_subscribedDerby)
        _subscribedDerby->CurrentMatchChangedEvent.Remove(this,
                                                          &GameplayHandController::OnCurrentMatchChanged);
    // Clearing both pointers makes a second call harmless.
    _subscribedDerby.reset();
    LeaveMatch();
}

void GameplayHandController::OnCurrentMatchChanged(NormalModeData*, const CurrentMatchChangedEventArgs&) {
    // Each round has its own board play: the previous one's requests no longer reach the hand.
    LeaveMatch();
    if (_subscribedDerby)
        FollowMatch(_subscribedDerby->CurrentMatchData());
}

void GameplayHandController::FollowMatch(const GameplayMatchDataPtr& match) {
    // A null match is stored as well, which leaves the hand idle until the next change event.
    _subscribedMatch = match;
    if (!match)
        return;
    match->MatchStateChangedEvent.Add(this, &GameplayHandController::OnMatchStateChanged);
    match->MatchHelperShowRequestedEvent.Add(this, &GameplayHandController::OnMatchHelperShowRequested);
    match->MatchHelperHideRequestedEvent.Add(this, &GameplayHandController::OnMatchHelperHideRequested);
}

void GameplayHandController::LeaveMatch() {
    if (_subscribedMatch) {
        // Removes exactly what FollowMatch added; an event added there needs its counterpart here,
        // or the old match would go on calling this controller.
        _subscribedMatch->MatchStateChangedEvent.Remove(this, &GameplayHandController::OnMatchStateChanged);
        _subscribedMatch->MatchHelperShowRequestedEvent.Remove(
            this, &GameplayHandController::OnMatchHelperShowRequested);
        _subscribedMatch->MatchHelperHideRequestedEvent.Remove(
            this, &GameplayHandController::OnMatchHelperHideRequested);
    }
    _subscribedMatch.reset();
}

void GameplayHandController::OnMatchStateChanged(MatchState state) {
    if (GameplayHandView* view = View())
        view->OnMatchStateChanged(state);
}

void GameplayHandController::OnMatchHelperShowRequested() {
    GameplayHandView* view = View();
    if (!view || !view->AllowPlayShowHandAnimation())
        return;
    // The tiles are read when the request arrives, so the hand uses the pair cached at that
    // moment.
    const auto positions = _model->GetCachedValidBoardTilePositions();
    // Only the first position is used, normally the selected tile's; with no cached tile the
    // request is dropped.
    if (!positions.empty())
        view->PlayShowHandAnimation(positions.front());
}

void GameplayHandController::OnMatchHelperHideRequested() {
    if (GameplayHandView* view = View(); view && view->AllowPlayHideHandAnimation())
        view->PlayHideHandAnimation(nullptr);
}
