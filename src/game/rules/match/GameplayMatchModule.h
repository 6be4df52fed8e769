#pragma once
// The player's board play for one round: concludes swipes, cascade steps and booster uses at once, keeps
// the round's statistics, times the idle hint and regenerates a board without moves. It picks the next
// state only when the board presentation reports that the animation of the last step has ended.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "data/config/derby/DerbyEnums.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZModule.h"
#include "framework/services/ZTimer.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/GameplayBoardProcessorModule.h"
#include "game/rules/boosters/GameplayBoosterModule.h"
#include "game/rules/match/GameplayMatchModuleData.h"
#include "game/rules/match/GameplaySwitchVerifyModule.h"
#include "game/rules/match/InputDirection.h"

class GameplayMatchModule;

struct SwitchConcludedEventArgs {
    bool IsSwitchVerified = false;
    std::optional<::SwitchMatchResultData> SwitchMatchResultData;
};
struct AutoMatchConcludedEventArgs {
    ::AutoMatchResultData AutoMatchResultData;
};
struct BoosterBlastConcludedEventArgs {
    std::shared_ptr<const GameplayBoosterBlastAffectData> BoosterBlastAffectData;
};

using PlayLimitMap = std::map<PlayLimitType, float>;

class GameplayMatchModule final : public framework::ZModule<GameplayMatchModuleData> {
public:
    static constexpr float kIdleDurationBeforeHandShow = 3.0f;
    // First-time-user events of a matched switch during the tutorial, by the size of a group.
    static constexpr std::string_view kThreeTilesBlastEventName = "Three_Tiles_Blast";
    static constexpr std::string_view kFiveWayMatchBlastEventName = "Five_way_match_Blast";

    explicit GameplayMatchModule(std::shared_ptr<GameplayMatchModuleData> data,
                                 BoardRandom random = BoardRandom::Default());
    ~GameplayMatchModule() override;

    void InitiateMatchCycle();
    void InitiateGameplayAction(BoardTileData* boardTileData);
    void ProcessGameplayAction(BoardTileData* boardTileData);
    void ConcludeGameplayAction(BoardTileData* boardTileData, InputDirection inputDirection);
    void OnBoardShiftCompleted(const PlayLimitMap& remaining, bool allAIsAtMoveLimit, bool checkCascade);
    void ActivateNextMatchStateByPlayLimit(const PlayLimitMap& remaining, bool allAIsAtMoveLimit);
    void ActivateBooster();
    void ProcessActivatedBooster(const BoardTileData& boardTileData);
    void CancelActivatedBooster();
    void PlayerRacerFinishedRace();
    bool AllowTerminateMatchCycle() const;
    void TerminateMatchCycle();

    // Advances the idle hint by one frame; while registered the module does so itself in the frame's
    // timer phase.
    void Update(float deltaTime);

    GameplayMatchRecord& MatchData() const { return *Data->MatchData; }
    MatchState State() const { return Data->MatchData->GetState(); }
    GameplaySwitchVerifyModule& SwitchVerifyModule() { return *_switchVerify; }
    GameplayBoardProcessorModule& BoardProcessorModule() { return *_boardProcessor; }
    GameplayBoosterModule& BoosterModule() { return *_booster; }
    framework::ZTimer& HintTimer() { return _hintTimer; }

    framework::ZEvent<GameplayMatchModule*, const SwitchConcludedEventArgs&> SwitchConcludedEvent;
    framework::ZEvent<GameplayMatchModule*, const AutoMatchConcludedEventArgs&> AutoMatchConcludedEvent;
    framework::ZEvent<GameplayMatchModule*, const BoosterBlastConcludedEventArgs&> BoosterBlastConcludedEvent;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    void ChangeState(MatchState state);
    void StartHint();
    void StopHint();
    void OnHintStopped(framework::ZTimer*, float);
    // Whether the tutorial lets this cell be pressed (or swiped onto).
    bool IsCellAllowedByTutorial(const BoardTileIndexData& cell) const;
    void ReportSwitchToTutorial(const SwitchMatchResultData& result);
    void ProcessAutoMatch();
    void RegenerateBoard();
    void CountGroups(const std::vector<MatchGroupData>& groups);
    void OnBoosterBlastCompleted();
    void OnBoosterColorChangeCompleted();

    BoardRandom _random;
    std::unique_ptr<GameplaySwitchVerifyModule> _switchVerify;
    std::unique_ptr<GameplayBoardProcessorModule> _boardProcessor;
    std::unique_ptr<GameplayBoosterModule> _booster;
    framework::ZTimer _hintTimer{"GameplayMatchModule_Hand"};
    bool _isAllModulesReady = false;
    std::uint64_t _frameHook = 0;
    // Regenerations in a row that gave a board without a move; at the limit the board is left as it is,
    // since such a board (no colour with three tiles) would regenerate for ever.
    static constexpr int kMaxFruitlessRegenerations = 3;
    int _fruitlessRegenerations = 0;
};
