#pragma once
// The board area of the game scene: the bridge between the board rules and what the player sees. It owns
// the board and the board effects, turns every result the rules publish into their animations (a swap,
// the first match of a move, a cascade step, a booster's blast or recolour) and, when the board has
// settled, reports to the game-mode manager, which only then lets the rules go on: the rules never run
// ahead of the picture.
//
// For one move: swap (0.2 s; a refused swap goes there and back in 0.4 s and is reported as refused), the
// first match's flash (0.15 s), the blast along its timeline, the board's fall and refill, and the
// board's shift completion goes to the manager, which then looks for a cascade (coming back here as a
// cascade step), regenerates a board without moves, or waits for the next swipe. The trails run on their
// own time and move the horse as they arrive.
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/ZEvent.h"
#include "framework/mvc/ZController.h"
#include "game/rules/match/MatchState.h"
#include "game/rules/match/SwitchResultData.h"
#include "presentation/board/board/BoardController.h"
#include "presentation/board/effects/BoardVFXController.h"
#include "presentation/board/match/MatchView.h"

struct CurrentMatchChangedEventArgs;

class MatchController final : public framework::ZController<MatchModel, MatchModelData, MatchView> {
public:
    MatchController();
    ~MatchController() override;

    // ---- What the gameplay screen passes on
    // A concluded swipe; onSwitchCompleted runs when an accepted swap has ended, before its flash.
    void SwitchSequenceInitiated(const SwitchMatchResultData* switchMatchResultData,
                                 std::function<void()> onSwitchCompleted);
    void AutoMatchSequenceInitiated(const AutoMatchResultData& autoMatchResultData);
    // The booster overlay has reached the moment the board resolves.
    void BoosterBlastAnimationCompleted();
    void BoosterColorChangeAnimationCompleted();
    // The round changed: the board hides its tiles for the next round's first fill.
    void PrepareForNextRound();

    BoardController* Board() const { return _boardController.get(); }
    BoardVFXController* Effects() const { return _boardVFXController.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeBoardMVC();
    void InitializeBoardVFXMVC();
    void PlayBlastSequence(const std::vector<MatchGroupData>& matchGroupDataList, bool isAutoMatch);
    void PlayColorChangeSequence(const std::vector<BoardTileData>& affectedTileDataList);

    void OnCurrentMatchChanged(NormalModeData* sender, const CurrentMatchChangedEventArgs& args);
    void OnMatchStateChanged(MatchState state);
    void OnBoardShiftCompleted(BoardController* sender, const framework::ZEventArgs& args);
    void OnColorChangeCompleted(BoardController* sender, const framework::ZEventArgs& args);

    NormalModeManager* Manager() const;
    void PlayHaptic(app::HapticPreset preset) const;
    void FollowMatchState(const GameplayMatchDataPtr& match);

    std::unique_ptr<BoardController> _boardController;
    std::unique_ptr<BoardVFXController> _boardVFXController;
    engine::GameObject* _boardViewObject = nullptr;
    engine::GameObject* _boardVFXViewObject = nullptr;
    // Where the subscriptions were made, so they are removed from the same places.
    NormalModeDataPtr _subscribedDerby;
    GameplayMatchDataPtr _subscribedMatch;
    framework::ZEventToken _matchChangedToken, _matchStateToken;
    bool _boardEventsAdded = false;
    // Callbacks of animations started before the screen was de-initialised find this gone.
    std::shared_ptr<bool> _alive;
};
